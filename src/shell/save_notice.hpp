#pragma once
// The note that tells the player their progress is not being kept, with why. It sits in the
// overlay tier below the clock for a few seconds and fades; it takes no taps, so play goes on
// under it.
#include <string>

#include "engine/clip.hpp"

namespace lv {

class SaveNotice : public Clip {
public:
    static constexpr const char* kSymbol = "save_notice";
    static constexpr const char* kName = "saveNotice";  // its name in the overlay tier
    static constexpr const char* kTitle = "Your progress cannot be saved:";
    static constexpr double kShownMs = 8000;
    static constexpr double kFadeSeconds = 0.6;

    void onFrame(int frame) override;
    // "Your progress cannot be saved: <reason>", `reason` being a short phrase.
    void show(const std::string& reason);
};

}  // namespace lv
