#pragma once
// The shape-match puzzle as plain data: ten shapes on each side, left shape i belonging with right
// shape 11 - i; each side keeps the shapes still in play and which of them its display shows.
#include <vector>

namespace lv::shape_match {

constexpr int kShapes = 10;

struct Side {
    std::vector<int> shapes;  // still in play, in order
    int count = 1;            // the place in `shapes` (from 1) of the shape shown; 0 once wrapped
};

// Shapes 1 to 10, the first one shown.
Side startSide();
bool isPair(int leftShape, int rightShape);
// The shape at `count`, or 0 when `count` names none.
int shown(const Side& side);
// A side at its last shape starts over before its next step.
void wrap(Side& side);
// One press of the side's button: on to the next shape, from the last back to the first.
void step(Side& side);
// The shape leaves play and the side moves on to the one after the shape that took its place.
void takeOut(Side& side, int shape);

}  // namespace lv::shape_match
