/*
 * Turns an output size into the stage's scale and centred rectangle, and caps a requested window
 * scale by the same width and height ratios.
 */
#include "app/stage_fit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/stage.hpp"

namespace lv {

StageFit fitStage(int outputWidth, int outputHeight) {
    StageFit fit;
    // The floor keeps the scale above zero for an empty output, since toDesign divides by it.
    fit.scale = std::max(1e-3, std::min(outputWidth / Stage::kWidth, outputHeight / Stage::kHeight));
    // At that floor 800 units still round to 1 pixel, so the size is capped at the output's.
    fit.width = std::min(outputWidth, static_cast<int>(std::lround(Stage::kWidth * fit.scale)));
    fit.height = std::min(outputHeight, static_cast<int>(std::lround(Stage::kHeight * fit.scale)));
    fit.x = (outputWidth - fit.width) / 2;
    // An output of 1000 x 800 gives scale 1.25, height 663 and y 68.
    fit.y = (outputHeight - fit.height) / 2;
    return fit;
}

double scaleForScreen(double requested, int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0) return requested;  // the screen did not say
    // Only ever shrinks: 1.5 asked on 1000 x 800 usable gives 1.25, while 1 stays 1.
    return std::min(requested, std::min(usableWidth / Stage::kWidth, usableHeight / Stage::kHeight));
}

}  // namespace lv
