#pragma once
// The two content clips that accept whichever of several items is selected implement these; the
// matching services of the bar find them in their close-ups and hand them the match. They live
// here, below both the bar and the puzzles, so neither has to see the other.
namespace lv {

class DiamondHolder {
public:
    virtual ~DiamondHolder() = default;
    virtual void DiamondHittedFun() = 0;
};

class PaperStripFrame {
public:
    virtual ~PaperStripFrame() = default;
    virtual void PaperHittedFun() = 0;
};

}  // namespace lv
