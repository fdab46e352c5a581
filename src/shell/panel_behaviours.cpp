// Clips of the menus and overlays whose own entry scripts arm their controls.
#include "shell/panel_behaviours.hpp"

#include <functional>

#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "shell/ads.hpp"

namespace lv {

namespace {

// A clip whose entry script arms one child (or itself, for an empty name) with an action of the game.
class ArmsOnEntry : public Clip {
public:
    using Action = std::function<void(Ads&, Clip& control)>;
    ArmsOnEntry(Ads& ads, const char* control, PointerKind kind, Action action)
        : ads_(ads), control_(control), kind_(kind), action_(std::move(action)) {}

    void onFrame(int) override {
        stop();
        Clip* c = *control_ ? child(control_) : this;
        if (!c) return;
        c->setButtonMode(true);
        c->on(kind_, "action", [this, c](const PointerEvent&) {
            action_(ads_, *c);
            ads_.playSound("Button");
        });
    }

private:
    Ads& ads_;
    const char* control_;
    PointerKind kind_;
    Action action_;
};

// The in-game menu panel: the sound toggle shows the mute state; the close clip closes the menu and
// each small button closes it on its way to help, the walkthrough or the pause.
class GameMenuPanel : public Clip {
public:
    explicit GameMenuPanel(Ads& ads) : ads_(ads) {}
    void onFrame(int) override {
        stop();
        if (Clip* toggle = child("bg_snd")) {
            toggle->setButtonMode(true);
            toggle->on(PointerKind::Tap, "toggleSound", [this, toggle](const PointerEvent&) {
                ads_.toggleSound(*toggle);
                ads_.playSound("Button");  // heard as sound comes back on
            });
            toggle->gotoAndStop(ads_.ef_mut ? 2 : 1);
        }
        const struct {
            const char* control;
            std::function<void()> action;
        } taps[] = {
            {"sytrhujcopy2_308", [this] { ads_.menuTween(); }},
            {"inst_btn", [this] { ads_.menuHelp(); }},
            {"walk_btn", [this] { ads_.menuHint(); }},
            {"pause_btn", [this] { ads_.pauseGame(); }},
        };
        for (const auto& t : taps) armTap(t.control, t.action);
        for (const LevelRow& row : kLevelRows) {
            showLevel(row);
            for (int steps : {-1, 1})
                armTap(steps < 0 ? row.down : row.up, [this, &row, steps] {
                    ads_.stepSoundLevel(row.level, steps);
                    showLevel(row);
                });
        }
    }

private:
    // A level with its two buttons and the figure between them.
    struct LevelRow {
        const char* down;
        const char* up;
        const char* figure;
        int SoundLevels::*level;
    };
    static constexpr LevelRow kLevelRows[] = {
        {"musicDown", "musicUp", "musicLevel", &SoundLevels::music},
        {"effectsDown", "effectsUp", "effectsLevel", &SoundLevels::effects},
    };

    void armTap(const char* control, std::function<void()> action) {
        Clip* c = child(control);
        if (!c) return;
        c->setButtonMode(true);
        c->on(PointerKind::Tap, "action", [this, action = std::move(action)](const PointerEvent&) {
            action();
            ads_.playSound("Button");
        });
    }
    void showLevel(const LevelRow& row) {
        const int level = ads_.soundLevels().*row.level;
        if (Clip* figure = child(row.figure)) figure->setText(std::to_string(level) + " %");
        // At an end of the range the button that would go past it stands dimmed.
        if (Clip* down = child(row.down)) down->setAlpha(level == 0 ? kDimmed : 1);
        if (Clip* up = child(row.up)) up->setAlpha(level == SoundLevels::kFull ? kDimmed : 1);
    }
    static constexpr double kDimmed = 0.4;

    Ads& ads_;
};

// The network pop-up: "Try again" shows the frame that holds the re-check clip for a moment.
class NetworkPopUp : public Clip {
public:
    static constexpr double kCheckingMs = 800;
    explicit NetworkPopUp(Ads& ads) : ads_(ads) {}
    void onFrame(int frame) override {
        stop();
        if (frame == 2) {
            if (Stage* s = stage()) s->timers().after(kCheckingMs, [this] { gotoAndStop(1); }, this);
            return;
        }
        if (Clip* retry = child("retry_btn")) {
            retry->setButtonMode(true);
            retry->on(PointerKind::Tap, "retry", [this](const PointerEvent&) {
                gotoAndStop(2);
                ads_.playSound("Button");
            });
        }
    }

private:
    Ads& ads_;
};

// Each time it is built, the connection is checked again.
class ReCheckClip : public Clip {
public:
    explicit ReCheckClip(Ads& ads) : ads_(ads) {}
    void onFrame(int) override {
        stop();
        ads_.isConnectionOn();
    }

private:
    Ads& ads_;
};

}  // namespace

void registerPanelBehaviours(SymbolLibrary& library, Ads& ads) {
    library.registerFactory("Symbol199copy7_289", [&ads] { return std::make_shared<GameMenuPanel>(ads); });
    library.registerFactory("ui_popUp", [&ads] { return std::make_shared<NetworkPopUp>(ads); });
    library.registerFactory("Symbol6copy6_311", [&ads] { return std::make_shared<ReCheckClip>(ads); });
    struct Binding {
        const char* symbol;
        const char* control;
        PointerKind kind;
        ArmsOnEntry::Action action;
    };
    const Binding bindings[] = {
        {"Symbol66copy2_41", "mc", PointerKind::Tap, [](Ads& a, Clip&) { a.showInstructionsOverlay(true); }},
        {"Symbol68copy2_47", "mc", PointerKind::Tap, [](Ads& a, Clip&) { a.showInstructionsOverlay(false); }},
        {"Symbol1copy16_57", "", PointerKind::Press,
         [](Ads& a, Clip&) { a.services().pages.open(a.services().settings.privacyPage); }},
        {"Symbol1copy14_10", "okBtn", PointerKind::Tap, [](Ads& a, Clip&) { a.exitGame(); }},
    };
    for (const Binding& b : bindings)
        library.registerFactory(b.symbol, [b, &ads] { return std::make_shared<ArmsOnEntry>(ads, b.control, b.kind, b.action); });
}

}  // namespace lv
