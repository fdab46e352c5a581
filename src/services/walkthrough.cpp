#include "services/walkthrough.hpp"

#include <memory>

#include "engine/clip.hpp"
#include "engine/symbol_library.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

// The prompt's entry script arms its two buttons; each leaves its answer in the record.
class WalkthroughPrompt : public Clip {
public:
    WalkthroughPrompt(Walkthrough& walkthrough, MyVar& record) : walkthrough_(walkthrough), record_(record) {}
    void onFrame(int) override {
        stop();
        arm("vid_Btn", record_.yes_Clicked);
        arm("vidNo_Btn", record_.no_Clicked);
    }

private:
    void arm(const char* button, bool& answer) {
        Clip* c = child(button);
        if (!c) return;
        c->setTabEnabled(false);
        c->setButtonMode(true);
        c->on(PointerKind::Tap, "answer", [this, &answer](const PointerEvent&) {
            answer = true;
            walkthrough_.playVideo();
            walkthrough_.buttonPressed();
        });
    }

    Walkthrough& walkthrough_;
    MyVar& record_;
};

}  // namespace

void Walkthrough::registerBehaviours(SymbolLibrary& library) {
    library.registerFactory(kPromptSymbol, [this] { return std::make_shared<WalkthroughPrompt>(*this, record_); });
}

void Walkthrough::walk_fun() {
    if (record_.screenDismiss) return openUnlocked();
    Clip* prompt = host_.prompt();
    // The prompt is placed on the room views only; with nothing to answer, the music must stay on.
    if (!prompt) return;
    record_.Hint_clicked = true;
    host_.stopAllSound();
    prompt->setVisible(true);
}

void Walkthrough::playVideo() {
    if (record_.yes_Clicked) {
        record_.yes_Clicked = false;
        // The prompt stays open: without a video ready the player can still say no.
        if (!record_.screenDismiss) ads_.showPendingRewardedVideo();
    }
    if (record_.no_Clicked) {
        playnofun();
        if (!host_.effectsMuted()) {
            host_.stopAllSound();
            host_.startMusic();
        }
    }
}

void Walkthrough::playnofun() {
    record_.no_Clicked = false;
    if (Clip* prompt = host_.prompt()) prompt->setVisible(false);
    record_.Hint_clicked = false;
}

void Walkthrough::rewardedVideoClosed() {
    if (record_.screenDismiss) return;
    playnofun();
    record_.screenDismiss = true;
    openUnlocked();
}

// The page, and over the game, for when the player comes back from it, the hint card.
void Walkthrough::openUnlocked() {
    host_.openWalkthroughPage();
    host_.showHint();
}

}  // namespace lv
