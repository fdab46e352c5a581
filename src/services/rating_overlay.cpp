/*
 * Connects the prompt's three buttons to the rating service and mirrors the service's state on
 * screen. onFrame() wires the buttons, then calls sync(), which shows or hides the clip and fills
 * in the texts; one answer table serves both.
 */
#include "services/rating_overlay.hpp"

#include <string>

#include "engine/clip_path.hpp"

namespace lv {
namespace {

struct Answer {
    const char* button;
    RatingEvent event;
    // Points to the RatingSetup field that holds the button's text.
    std::string RatingSetup::*label;
};

constexpr Answer kAnswers[] = {
    {"rate_btn", RatingEvent::Rate, &RatingSetup::rateButton},
    {"later_btn", RatingEvent::Later, &RatingSetup::laterButton},
    {"never_btn", RatingEvent::Never, &RatingSetup::neverButton},
};

}  // namespace

void RatingOverlay::onFrame(int) {
    stop();
    for (const Answer& a : kAnswers) {
        Clip* button = child(a.button);
        if (!button) continue;
        button->setButtonMode(true);
        // Copied so the tap handler holds the value itself.
        const RatingEvent event = a.event;
        button->on(PointerKind::Tap, "ratingAnswer", [this, event](const PointerEvent&) { rating_.choose(event); });
    }
    sync();
}

void RatingOverlay::sync() {
    const auto& setup = rating_.setup();
    setVisible(setup && rating_.promptShowing());
    // Also guards the uses of setup below, since the clip is made visible only when a setup
    // exists.
    if (!visible()) return;
    if (Clip* title = child("title")) title->setText(setup->title);
    if (Clip* message = child("message")) message->setText(setup->message);
    for (const Answer& a : kAnswers)
        if (Clip* label = findClip(this, std::string(a.button) + "/label")) label->setText((*setup).*a.label);
}

}  // namespace lv
