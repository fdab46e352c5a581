#pragma once
// The one behaviour of every lock: its entry scripts map the record to a state; its taps take the
// item or read the code, play the reveal and hand out what lies behind.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "puzzles/framework/code_reader.hpp"
#include "puzzles/framework/colour_dial_clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/framework/lock_member.hpp"
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class LockClip : public Clip, public ColourDialParent {
public:
    LockClip(PuzzleHost& host, const LockMember& member) : host_(host), member_(member), hold_(host, *this) {}
    // Leaving in the middle of a reveal (the close-up closed, the view left) gives a lent tool back,
    // just after: the reveal's own end will never come. The input hold ends as the clip leaves.
    ~LockClip() override;
    void onFrame(int frame) override;
    // A colour dial of this lock came to rest.
    void check_fun() override;

private:
    int frameOf(const LockState& s) const;
    bool passed(std::size_t state) const;
    void enter(std::size_t state);
    void show(std::size_t state);
    void showBackButton(const LockState& s);
    void goBack();
    void armDoor(std::size_t state);
    void armLock(std::size_t state);
    void armSpots(std::size_t state);
    void armCode(std::size_t state);
    void armPickups(const std::vector<Pickup>& pickups);
    void showClue(const LockState& s);
    void standOpen(const LockState& s);

    void useOn(std::size_t state, Clip& target, int spot);
    bool tryOpen(std::size_t state);
    void reveal(std::size_t state, int spot, std::size_t from = 0);
    void revealEnded(std::size_t state, int spot);
    void goOn(std::size_t state);

    bool selected(int item) const;
    void lend(int item);
    void giveBack();

    // A child by name or path below this clip; "{spot}" and "{k}" name spot k of a lock of spots.
    Clip* named(const std::string& pattern, int spot) const;
    void apply(const std::vector<Look>& looks, int spot);

    PuzzleHost& host_;
    const LockMember& member_;
    InputHold hold_;
    std::unique_ptr<CodeReader> reader_;  // while the code state shows
    int lent_ = 0;                        // the tool whose icon is hidden during the reveal
    std::weak_ptr<Clip> main_;
};

}  // namespace lv
