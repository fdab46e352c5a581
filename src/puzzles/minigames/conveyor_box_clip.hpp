#pragma once
// Box 1 of the hall cabinet: blocks moved between a fixed row and a sliding row, which a slider
// shifts, until the sliding row carries 2 3 4; the box then stands open with the nail inside. A block
// the row carries off its end falls into a tray, and the box is won only after reopening.
#include <array>
#include <memory>

#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/framework/puzzle_host.hpp"
#include "puzzles/minigames/conveyor_box_rules.hpp"

namespace lv {

class BoxContainer;

class ConveyorBoxClip : public Clip {
public:
    explicit ConveyorBoxClip(PuzzleHost& host) : host_(host), hold_(host, *this) {}
    void onFrame(int frame) override;

private:
    void showSmall();
    void showPuzzle();
    void showOpen();
    void close();

    Clip* cell(int n) const;
    conveyor::Layout layout() const;
    void show(const conveyor::Layout& l);
    void setCellsShown(bool shown);
    void disarmPuzzle();

    void tapSlider();
    void dropIntoTray(const conveyor::LostBlock& lost);
    void tapCell(int n);
    void finishMove(int from, int to);
    // A move cut short: its tween ends and input is given back.
    void endMove();
    void win();

    PuzzleHost& host_;
    InputHold hold_;  // on while a block moves
    std::weak_ptr<Clip> moving_;
    std::array<Point, conveyor::kCells> home_{};
    int lost_ = 0;  // blocks fallen into the tray this visit
};

}  // namespace lv
