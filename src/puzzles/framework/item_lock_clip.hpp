#pragma once
// The one behaviour of every item-use lock: its entry scripts map the record to a state, its taps
// take the item, play the reveal and hand out what lies behind.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "puzzles/framework/item_lock_member.hpp"
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class ItemLockClip : public Clip {
public:
    ItemLockClip(PuzzleHost& host, const LockMember& member) : host_(host), member_(member) {}
    // Leaving in the middle of a reveal (the close-up closed, the view left) frees input and gives
    // a lent tool back, just after: the reveal's own end will never come.
    ~ItemLockClip() override;
    void onFrame(int frame) override;

private:
    int frameOf(const LockState& s) const;
    bool passed(const LockState& s) const;
    void enter(std::size_t state);
    void show(std::size_t state);
    void showBackButton(const LockState& s);
    void goBack();
    void armDoor(std::size_t state);
    void armLock(std::size_t state);
    void armSpots(std::size_t state);
    void armPickups(const std::vector<Pickup>& pickups);
    void showClue(const LockState& s);
    void standOpen(const LockState& s);

    void useOn(std::size_t state, Clip& target, int spot);
    void reveal(std::size_t state, int spot, std::size_t from = 0);
    void revealEnded(std::size_t state, int spot);
    void goOn(std::size_t state);
    void take(const Pickup& p, Clip& clip);

    bool selected(int item) const;
    void lockInput();
    void unlockInput();
    void lend(int item);
    void giveBack();

    // A child by name or path below this clip; "{spot}" and "{k}" name spot k of a lock of spots.
    Clip* named(const std::string& pattern, int spot) const;
    void apply(const std::vector<Look>& looks, int spot);
    void arm(Clip& c, bool handCursor, std::function<void()> fn);
    static void disarm(Clip& c);

    PuzzleHost& host_;
    const LockMember& member_;
    bool holdsInput_ = false;  // this lock switched input off and has not switched it on again
    int lent_ = 0;             // the tool whose icon is hidden during the reveal
    std::weak_ptr<Clip> main_;
};

}  // namespace lv
