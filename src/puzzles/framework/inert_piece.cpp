/*
 * A table row describes how each piece meets the pointer, and one shared frame script applies
 * whatever its row asks for.
 */
#include "puzzles/framework/inert_piece.hpp"

namespace lv {

const std::vector<InertPiece>& inertPieces() {
    // The rows are static because each clip keeps a reference to its own.
    static const std::vector<InertPiece> pieces = {
        {.symbol = "Symbol15copy6_478", .letsTapsThrough = true},
        {.symbol = "Symbol3copy7_553", .letsTapsThrough = true},
        {.symbol = "Symbol7copy6_506", .letsTapsThrough = true},
        {.symbol = "Symbol21copy2_72", .letsTapsThrough = true},
        {.symbol = "hs32_spray_shadow", .letsTapsThrough = true},  // the spray's shadow, gone with it
        {.symbol = "pair_dial_unpowered", .letsTapsThrough = true},  // the pointer dial's dark glass
        {.symbol = "Symbol100_649", .quietButtonFrame = 1},
        {.symbol = "Symbol1copy3_380", .quietButtonFrame = 2, .stops = true},
        {.symbol = "Symbol116_403", .leanDegrees = 45},
    };
    return pieces;
}

void InertPieceClip::onFrame(int frame) {
    if (piece_.stops) stop();
    // A row without a quiet frame leaves it 0, which matches no frame, so its setup runs on frame
    // 1 only. With 2, frames 1 and 2 both pass, but `aa` is touched on 2 alone.
    if (frame != 1 && frame != piece_.quietButtonFrame) return;
    if (piece_.letsTapsThrough) {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
    if (frame == piece_.quietButtonFrame)
        if (Clip* aa = child("aa")) aa->setTabEnabled(false);
    if (piece_.leanDegrees != 0)
        if (Clip* picture = child("ncNew1")) picture->setRotationX(piece_.leanDegrees);
}

}  // namespace lv
