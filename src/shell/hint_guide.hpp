#pragma once
// The hint card, once the walkthrough is unlocked: one thing to do next, told in three parts a tap
// apart (the view, the hotspot there, which then glows in its view, and what to do), so a player
// takes no more of it than they want.
#include <optional>
#include <string>

#include "engine/clip.hpp"
#include "shell/next_hint.hpp"
#include "state/views.hpp"

namespace lv {

class Ads;

class HintGuide {
public:
    static constexpr const char* kPanel = "hintPanel";
    static constexpr int kParts = 3;
    static constexpr double kTextWidth = 430;  // the card's writing room, in design units
    static constexpr Glow kGlow{.color = 0xffe27a, .alpha = 1, .blurX = 24, .blurY = 24, .strength = 4};

    explicit HintGuide(Ads& game) : game_(game) {}

    // A fresh hint for where the player stands, its first part shown.
    void open();
    void next();
    void close();
    bool isOpen() const;
    // Once its second part has been read, the hinted hotspot glows in its view while it is armed.
    void viewShown(const ViewInfo& view);

    const std::optional<Hint>& hint() const { return hint_; }
    int part() const { return part_; }

private:
    Clip* panel() const;
    void show();
    void glow();
    // The hotspot the hint glows on, in the view shown; null when it is elsewhere or not yet told.
    Clip* hintedHotspot() const;
    // The view shown and the hotspot whose close-up is open, 0 for none.
    Whereabouts here() const;

    Ads& game_;
    std::optional<Hint> hint_;
    Whereabouts asked_;  // where the hint was asked
    int part_ = 0;
    bool glowing_ = false;
};

// `text` broken at spaces into lines no wider than `width` as `style` draws them.
std::string wrapped(const Stage& stage, const std::string& text, const TextStyle& style, double width);

}  // namespace lv
