/*
 * Runs an item-use lock as a walk through the states of its member row. Entering a frame picks the
 * state for it, skips those the record proves passed, and shows the first that is left by arming
 * its taps. A tap with the right item writes the record, starts the reveal, and the end of the
 * reveal leads on to the next state. Since the position is worked out from the record each time,
 * the clip can be rebuilt at any point. Input lock and lent tool are the two debts it carries, and
 * the destructor settles both.
 */
#include "puzzles/framework/item_lock_clip.hpp"

#include "engine/clip_path.hpp"
#include "engine/stage.hpp"
#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/catalogue.hpp"

namespace lv {

namespace {

// One key for arm and disarm, so disarm removes just the tap handler set here.
constexpr const char* kHandlerKey = "itemLock";

// Spots count from 1, and a single unused one makes the answer false.
bool allSpotsUsed(const Spots& spots) {
    for (int k = 1; k <= spots.count; ++k)
        if (!MyVar::isTrue(*spots.used, k)) return false;
    return true;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

ItemLockClip::~ItemLockClip() {
    if (!holdsInput_ && !lent_) return;
    auto main = main_.lock();
    if (!main) return;  // the whole game is going
    // Copies are taken because the timer runs when this clip no longer exists; the callback must
    // not touch its members.
    PuzzleHost* host = &host_;
    bool unlock = holdsInput_;
    int tool = lent_;
    // Not now: the tree is being rebuilt around this clip.
    host->stage().timers().after(
        0,
        [host, unlock, tool] {
            if (unlock) host->EnabledFunc();
            if (Clip* icon = tool ? host->itemIcon(tool) : nullptr) {
                icon->setVisible(true);
                icon->gotoAndStop(1);
            }
        },
        main.get());
}

// A label wins over the frame number, which serves when there is no label or the label is not
// found.
int ItemLockClip::frameOf(const LockState& s) const {
    if (!s.label) return s.frame;
    int f = frameOfLabel(s.label);
    return f > 0 ? f : s.frame;
}

bool ItemLockClip::passed(const LockState& s) const {
    // A later step of the record may prove a state passed whatever its own flag says.
    if (catalogue::holds(s.passed)) return true;
    switch (s.kind) {
        case StateKind::Still:
        // A plain door keeps no record, so it is shut again on each visit unless the condition
        // above proves it passed.
        case StateKind::PlainDoor: return false;
        case StateKind::Lock: return s.spots ? allSpotsUsed(*s.spots) : s.used.isSet();
        case StateKind::RememberedDoor: return s.opens.isSet();
        case StateKind::Reward:
        case StateKind::Clue:
        case StateKind::OpensInView: return false;
    }
    return false;
}

// Openings are tested before stop(), so their frames run on. With an opening of 2 to 16, frame 2
// locks input, frame 16 frees it, and the timeline halts on the next frame outside an opening. A
// frame that belongs to no state just stops.
void ItemLockClip::onFrame(int frame) {
    for (const PlayedOpening& o : member_.openings) {
        if (frame == o.first) lockInput();
        if (frame == o.last) unlockInput();
        if (frame >= o.first && frame <= o.last) return;  // playing through
    }
    stop();
    for (std::size_t i = 0; i < member_.states.size(); ++i)
        if (frameOf(member_.states[i]) == frame) return enter(i);
}

// Jumps ahead to the first state the record does not prove passed; no reveal is played again.
void ItemLockClip::enter(std::size_t state) {
    const auto& states = member_.states;
    if (state >= states.size()) return;
    // The bound keeps the last state from being skipped. With door, lock and reward, a used key
    // passes the first two and lands on index 2, the reward.
    std::size_t first = state;
    while (first + 1 < states.size() && passed(states[first])) ++first;
    int frame = frameOf(states[first]);
    // A move leaves the showing to onFrame on the new frame. States that share a frame, such as a
    // lock and the door behind it, need no move and are shown in place.
    if (frame != currentFrame()) return gotoAndStop(frame);
    show(first);
}

void ItemLockClip::show(std::size_t state) {
    const LockState& s = member_.states[state];
    showBackButton(s);
    armPickups(member_.standing);
    switch (s.kind) {
        case StateKind::Still: break;
        case StateKind::PlainDoor:
        case StateKind::RememberedDoor: armDoor(state); break;
        case StateKind::Lock: s.spots ? armSpots(state) : armLock(state); break;
        case StateKind::Reward: armPickups(s.pickups); break;
        case StateKind::Clue: showClue(s); break;
        case StateKind::OpensInView: standOpen(s); break;
    }
}

void ItemLockClip::showBackButton(const LockState& s) {
    if (member_.back == BackButton::None) return;
    // The host's arrow and the clip's own back button take turns: a deeper state hides the first
    // and arms the second.
    host_.showDownArrow(!s.deeper);
    Clip* back = s.deeper ? child("Down_btn1") : nullptr;
    if (back)
        arm(*back, true, [this, back] {
            disarm(*back);
            goBack();
        });
}

void ItemLockClip::goBack() {
    if (member_.back == BackButton::ToFirstFrame) return gotoAndStop(1);
    // The container is looked for two levels up; if something else is there, the tap does nothing.
    Clip* holder = parent() ? parent()->parent() : nullptr;
    if (auto* container = dynamic_cast<BoxContainer*>(holder)) container->setFun();
}

void ItemLockClip::armDoor(std::size_t state) {
    const LockState& s = member_.states[state];
    Clip* door = child(s.child);
    if (!door) return;
    arm(*door, s.handCursor, [this, state, door] {
        const LockState& st = member_.states[state];
        host_.RemFun();
        if (st.kind == StateKind::RememberedDoor) {
            // Recorded before moving on, because enter() would otherwise find this door unpassed
            // on the next visit.
            st.opens.set();
            host_.progressChanged();
        }
        disarm(*door);
        enter(state + 1);
    });
}

void ItemLockClip::armLock(std::size_t state) {
    const LockState& s = member_.states[state];
    apply(s.look, 0);
    // Spot 0 stands for a lock without spots throughout this class.
    if (Clip* target = child(s.child)) arm(*target, true, [this, state, target] { useOn(state, *target, 0); });
}

void ItemLockClip::armSpots(std::size_t state) {
    const Spots& spots = *member_.states[state].spots;
    for (int k = 1; k <= spots.count; ++k) {
        Clip* spot = child(spots.prefix + std::to_string(k));
        if (!spot) continue;
        // A used spot gets its final look and no handler, so only fresh spots can take the item.
        if (MyVar::isTrue(*spots.used, k)) {
            apply(spots.usedLook, k);
            continue;
        }
        apply(spots.freshLook, k);
        arm(*spot, true, [this, state, spot, k] { useOn(state, *spot, k); });
    }
}

void ItemLockClip::armPickups(const std::vector<Pickup>& pickups) {
    bool waiting = false;
    for (const Pickup& p : pickups) {
        Clip* c = child(p.child);
        if (!c) continue;
        if (p.taken.isSet()) {
            c->setVisible(false);
            continue;
        }
        waiting = true;
        arm(*c, true, [this, &p, c] { take(p, *c); });
    }
    // Some locks end their reveal with input still off; the pickup that now waits to be tapped is
    // what frees it.
    if (waiting) unlockInput();
}

void ItemLockClip::showClue(const LockState& s) {
    apply(s.look, 0);
    *s.clue = true;
    if (s.hotspot) catalogue::completeHotspotIfDone(s.hotspot);
    host_.progressChanged();
}

// The door stands open in the view: when its close-up is the open one, that close-up is over.
void ItemLockClip::standOpen(const LockState& s) {
    // Needed after a lock whose reveal leaves input off, since this state has no pickups to free
    // it.
    unlockInput();
    if (s.opens.named()) s.opens.set();
    catalogue::completeHotspotIfDone(s.hotspot);
    if (MyVar::downPressed && MyVar::TopCount == s.hotspot) {
        MyVar::downPressed = false;
        MyVar::TopCount = 0;
        host_.BtnVisible_Fun();
    }
    host_.progressChanged();
}

// Input lock, deselect, the record, the item, disarm, reveal: the record is written before anything
// moves, so leaving at any moment keeps what the player did.
void ItemLockClip::useOn(std::size_t state, Clip& target, int spot) {
    const LockState& s = member_.states[state];
    // A spot has its own entry in the shared array, while a plain lock has a single flag.
    ProgressFlag used = spot ? entryOf(*s.spots->used, spot) : s.used;
    if (!selected(s.item) || used.isSet()) return;
    lockInput();
    host_.RemFun();
    used.set();
    if (spot && s.spots->usedCount) ++*s.spots->usedCount;
    host_.progressChanged();
    // Worked out after used.set(), so the present spot counts. With nine knife spots, the first
    // eight uses lend the knife and the ninth takes it for good. A plain lock is on its last use
    // at once.
    bool lastUse = !spot || allSpotsUsed(*s.spots);
    // The last use of a lent tool takes it at once, so a game saved mid-reveal never keeps it.
    if (s.use == ItemUse::UsedUp || (s.use == ItemUse::BorrowedUntilLastSpot && lastUse))
        host_.coomonremo();
    else
        lend(s.item);
    disarm(target);
    reveal(state, spot);
}

// Between spots, input is freed even if the row says otherwise, the item is deselected and the
// tool returned, and the state stays. With two screws and unlock false, the first frees input; the
// second keeps it off, waits 100 ms and goes on.
void ItemLockClip::revealEnded(std::size_t state, int spot) {
    const LockState& s = member_.states[state];
    if (s.end.stopAllTweens) host_.stage().tweens().killAll();
    bool done = true;
    if (spot) {
        apply(s.spots->usedLook, spot);
        done = allSpotsUsed(*s.spots);
    }
    if (s.end.unlock || !done) unlockInput();
    if (!done) host_.RemFun();
    giveBack();
    if (!done) return;
    if (s.end.delayMs > 0)
        host_.stage().timers().after(s.end.delayMs, [this, state] { goOn(state); }, this);
    else
        goOn(state);
}

void ItemLockClip::goOn(std::size_t state) {
    const LockState& s = member_.states[state];
    if (s.end.playFrom)
        gotoAndPlay(s.end.playFrom);
    else
        enter(state + 1);
}

// The marker first, then the done flags the catalogue allows, then the flight into the bar.
void ItemLockClip::take(const Pickup& p, Clip& clip) {
    // A second tap on a taken pickup must neither raise the count nor add the item again.
    if (p.taken.isSet()) return;
    p.taken.set();
    if (p.count) ++*p.count;
    if (p.finishesBox) catalogue::finishBoxIfDone(p.finishesBox);
    if (p.completesHotspot) catalogue::completeHotspotIfDone(p.completesHotspot);
    host_.progressChanged();
    disarm(clip);
    clip.setVisible(false);
    host_.subtakeInv(p.item);
}

// Selected means shown and on frame 2. A lent tool is hidden, so it cannot be used on another spot
// until it is back.
bool ItemLockClip::selected(int item) const {
    Clip* icon = host_.itemIcon(item);
    return icon && icon->visible() && icon->currentFrame() == 2;
}

void ItemLockClip::lockInput() {
    // Kept for the destructor, which uses it to tell whether the game still exists.
    main_ = host_.mainClip().weak_from_this();
    host_.DisabledFunc();
    holdsInput_ = true;
}

// Only a lock that took input frees it: another part may hold it by then.
void ItemLockClip::unlockInput() {
    if (!holdsInput_) return;
    host_.EnabledFunc();
    holdsInput_ = false;
}

void ItemLockClip::lend(int item) {
    Clip* icon = host_.itemIcon(item);
    if (!icon) return;
    main_ = host_.mainClip().weak_from_this();
    icon->setVisible(false);
    lent_ = item;
}

void ItemLockClip::giveBack() {
    if (!lent_) return;
    if (Clip* icon = host_.itemIcon(lent_)) {
        icon->setVisible(true);
        // Frame 1 returns the tool unselected, so the player must pick it again for the next spot.
        icon->gotoAndStop(1);
    }
    lent_ = 0;
}

// For spot 3 with prefix "knife", "{spot}/dd" becomes "knife3/dd" and is looked up as a path; a
// name without a slash is a direct child. With spot 0 the pattern stays as written.
Clip* ItemLockClip::named(const std::string& pattern, int spot) const {
    std::string path = pattern;
    const Spots* spots = nullptr;
    for (const LockState& s : member_.states)
        if (s.spots) spots = &*s.spots;
    if (spot && spots) {
        replaceAll(path, "{spot}", spots->prefix + std::to_string(spot));
        replaceAll(path, "{k}", std::to_string(spot));
    }
    if (path.find('/') == std::string::npos) return child(path);
    return findClip(const_cast<ItemLockClip*>(this), path);
}

void ItemLockClip::apply(const std::vector<Look>& looks, int spot) {
    for (const Look& l : looks) {
        Clip* c = named(l.child, spot);
        if (!c) continue;
        // An unset alpha or visibility leaves that property alone, while a set alpha of 0 is
        // applied.
        if (l.alpha) c->setAlpha(*l.alpha);
        if (l.visible) c->setVisible(*l.visible);
    }
}

void ItemLockClip::arm(Clip& c, bool handCursor, std::function<void()> fn) {
    c.setTabEnabled(false);
    c.setButtonMode(handCursor);
    c.on(PointerKind::Tap, kHandlerKey, [fn = std::move(fn)](const PointerEvent&) { fn(); });
}

void ItemLockClip::disarm(Clip& c) {
    c.setButtonMode(false);
    c.off(PointerKind::Tap, kHandlerKey);
}

}  // namespace lv
