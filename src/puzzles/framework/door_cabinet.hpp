#pragma once
// A cabinet that is a door until its puzzle is solved, and stands open on what it holds after.
// Only the solving is kept: every visit finds the door shut again and the puzzle behind it afresh,
// and once the record says solved the door and every state behind it go straight on to the open
// cabinet.
#include <vector>

#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/framework/pickup.hpp"
#include "puzzles/framework/puzzle_host.hpp"
#include "state/record_field.hpp"

namespace lv {

struct DoorCabinet {
    RecordField solved;
    const char* openLabel;      // the open cabinet's frame (the art's label)
    std::vector<Pickup> holds;  // what the open cabinet hands out
};

class DoorCabinetClip : public Clip {
public:
    // The door on the first frame and the state behind it (the art's names).
    static constexpr const char* kDoor = "door1";
    static constexpr const char* kBehindDoor = "a2";

    void onFrame(int frame) final;

protected:
    DoorCabinetClip(PuzzleHost& host, const DoorCabinet& cabinet)
        : hold_(host, *this), cabinetHost_(host), cabinet_(cabinet) {}
    // Every state begins here, the door and the open cabinet too: what is kept only for the visit
    // starts afresh.
    virtual void beginState() {}
    // A state between the door and the open cabinet, shown while the puzzle is unsolved.
    virtual void showInside(int frame) = 0;
    // The open cabinet, before what it holds is armed; input is free again by then.
    virtual void showOpen() {}
    // The puzzle is won: input is held and the solving written before anything moves.
    void markSolved();
    // The cabinet opens `ms` later, unless it has left the stage by then.
    void openAfter(double ms);

    InputHold hold_;

private:
    void goOpen() { gotoAndStop(cabinet_.openLabel); }

    PuzzleHost& cabinetHost_;
    const DoorCabinet& cabinet_;
};

}  // namespace lv
