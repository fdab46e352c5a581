#pragma once
// Box 2 of the hall cabinet: the four diamonds go into their sockets, then twelve pieces, four at a
// time, are dragged around the barriers onto their own outlines; solved, the box stands open in the
// cabinet showing the box-number clue.
#include <array>

#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "state/content_targets.hpp"

namespace lv {

class DiamondHolderClip : public Clip, public DiamondHolder {
public:
    // The stage's handlers of the drag puzzle; this box owns them.
    static constexpr const char* kFollowKey = "diamond_holder.follow";
    static constexpr const char* kReleaseKey = "diamond_holder.release";
    static constexpr int kStages = 3;
    static constexpr int kPiecesPerStage = 4;
    // The states, by the art's labels.
    static constexpr const char* kHolderLabel = "a2";
    static constexpr const char* kPuzzleLabel = "a3";
    static constexpr const char* kSolvedLabel = "a4";

    explicit DiamondHolderClip(MinigameHost& host) : host_(host), hold_(host, *this) {}
    void onFrame(int frame) override;
    void DiamondHittedFun() override;

private:
    // The states
    void showSmall();
    void showHolder();
    void showPuzzle();
    void showSolved();
    void armBack();

    // The holder (diamond_holder_sockets.cpp)
    void setUpSockets();
    void diamondPlaced();

    // The drag puzzle (diamond_holder_drag.cpp)
    // The first stage not yet complete, or 0 when all are.
    int currentStage();
    void armStage();
    void press(int piece);
    void follow();
    void release();
    void cancelDrag();
    void endDrag();
    // No drag, and no handler of the puzzle left on the stage.
    void stopPuzzle();
    void stageComplete(int stage);
    void nextStage(int stage);
    Clip* piece(int n) const;
    Clip* outline(int n) const;
    Clip* touchedBarrier(const Clip& dragged) const;
    void flash(Clip& pole);

    MinigameHost& host_;
    InputHold hold_;  // on while a diamond fades in, a piece slides home, a stage changes and the box goes to its solved state
    // Per visit of the drag puzzle
    int stage_ = 0;  // the stage being played, 1..3; 0 before it is armed
    int placed_ = 0;
    int dragged_ = 0;  // the piece held, or 0
    int sliding_ = 0;  // the piece whose copy slides home, or 0
    std::array<bool, kStages * kPiecesPerStage + 1> hits_{};  // by piece number
    Point dupHome_{};
};

}  // namespace lv
