#pragma once
// Where the 800 x 530 stage sits in a window: at the largest scale that keeps its shape, centred,
// with bars on the two sides it does not fill; and how large a window may be asked for.
#include "engine/geometry.hpp"

namespace lv {

struct StageFit {
    double scale = 1;     // output pixels per design unit
    int x = 0, y = 0;     // the stage's top left corner, in output pixels
    int width = 0, height = 0;  // the stage's size, in output pixels

    // An output pixel (fractions allowed) as design units of the stage.
    Point toDesign(double pixelX, double pixelY) const { return {(pixelX - x) / scale, (pixelY - y) / scale}; }
};

StageFit fitStage(int outputWidth, int outputHeight);

// The window scale asked for, made small enough for the stage to fit the usable screen.
double scaleForScreen(double requested, int usableWidth, int usableHeight);

}  // namespace lv
