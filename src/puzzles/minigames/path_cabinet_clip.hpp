#pragma once
// The path cabinet of the cellar (hotspot 33): behind its book door a 5 x 5 board with one piece.
// A tap on the piece brings up the arrows it may follow, one cell each way; the cabinet opens once
// the first ten steps walk the path of the book's page and that page has been read, and it holds
// the photo slide and an icon.
#include <array>
#include <vector>

#include "engine/clip.hpp"
#include "engine/geometry.hpp"
#include "puzzles/framework/door_cabinet.hpp"
#include "puzzles/framework/puzzle_host.hpp"
#include "puzzles/minigames/path_cabinet_grid.hpp"

namespace lv {

class PathCabinetClip : public DoorCabinetClip {
public:
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kToOpenMs = 500;

    static const DoorCabinet& cabinet();
    explicit PathCabinetClip(PuzzleHost& host) : DoorCabinetClip(host, cabinet()), host_(host) {}

private:
    // The states (path_cabinet_clip.cpp)
    void beginState() override;
    void showInside(int frame) override;

    // Walking the piece (path_cabinet_moves.cpp)
    Clip* cell(int n) const;
    Clip* arrow(path_cabinet::Arrow a) const;
    void hideArrows();
    void tapCell(int n);
    void tapArrow(path_cabinet::Arrow a);
    void slideEnded(int from, int to);
    void winIfWalked();

    PuzzleHost& host_;
    std::array<Point, path_cabinet::kCells> home_{};  // where each cell is drawn
    std::array<int, 5> dum_{};  // the cell each arrow leads to, by arrow number; 0 while hidden
    int selected_ = 0;          // the cell the arrows stand on, or 0
    std::vector<int> AnsArr;    // the cell each move of this visit ended on
};

}  // namespace lv
