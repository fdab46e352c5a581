/*
 * Plays a lock from its LockMember row: the frame tells which state shows, the record how far the
 * player already is. onFrame finds the state, enter skips the ones already passed, and show arms
 * what the remaining one offers. A tap or a right code runs useOn or tryOpen, which write the
 * record and start reveal; revealEnded and goOn then lead on to enter or play an opening. The
 * input hold and the lent tool span that path, so whatever ends it must release the hold and hand
 * the tool back.
 */
#include "puzzles/framework/lock_clip.hpp"

#include "engine/clip_path.hpp"
#include "engine/stage.hpp"
#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/door.hpp"
#include "puzzles/framework/down_button.hpp"

namespace lv {

namespace {

bool allSpotsUsed(const Spots& spots, const MyVar& record) {
    // Entries run from 1 to count; with a count of 0 the answer is true.
    for (int k = 1; k <= spots.count; ++k)
        if (!MyVar::isTrue(record.*spots.used, k)) return false;
    return true;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not expanded again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

LockClip::~LockClip() {
    if (!lent_) return;
    auto main = main_.lock();
    if (!main) return;  // the whole game is going
    // The timer runs after this clip is gone, so it captures the host and the tool number, not
    // `this`, and belongs to the main clip.
    PuzzleHost* host = &host_;
    // Not now: the tree is being rebuilt around this clip.
    host->stage().timers().after(
        0,
        [host, tool = lent_] {
            if (Clip* icon = host->bar().icon(tool)) {
                icon->setVisible(true);
                icon->gotoAndStop(1);
            }
        },
        main.get());
}

int LockClip::frameOf(const LockState& s) const {
    if (!s.label) return s.frame;
    int f = frameOfLabel(s.label);
    // A label the art lacks falls back to the numbered frame, which is 1 unless the row sets it.
    return f > 0 ? f : s.frame;
}

bool LockClip::passed(std::size_t state) const {
    const LockState& s = member_.states[state];
    // A later step of the record may prove a state passed whatever its own flag says.
    if (catalogue::holds(s.passed, host_.record())) return true;
    switch (s.kind) {
        case StateKind::Still: return false;
        case StateKind::PlainDoor: {
            // The door ahead of a code lock stands open once the lock is solved.
            const bool last = state + 1 >= member_.states.size();
            return !last && member_.states[state + 1].kind == StateKind::Code && passed(state + 1);
        }
        case StateKind::Lock: return s.spots ? allSpotsUsed(*s.spots, host_.record()) : s.used.isSet(host_.record());
        case StateKind::Code: return s.used.isSet(host_.record());
        case StateKind::RememberedDoor: return s.opens.isSet(host_.record());
        case StateKind::Reward:
        case StateKind::Clue:
        case StateKind::OpensInView: return false;
    }
    return false;
}

void LockClip::onFrame(int frame) {
    // With an opening of 5 to 9, frame 5 locks input, frame 9 frees it, and all five return before
    // stop(), so the timeline runs on to frame 10.
    for (const PlayedOpening& o : member_.openings) {
        if (frame == o.first) hold_.lock();
        if (frame == o.last) hold_.unlock();
        if (frame >= o.first && frame <= o.last) return;  // playing through
    }
    stop();
    // States may share a frame: the first match is entered, and enter moves on from there by the
    // record.
    for (std::size_t i = 0; i < member_.states.size(); ++i)
        if (frameOf(member_.states[i]) == frame) return enter(i);
}

// Jumps ahead to the first state the record does not prove passed; no reveal is played again.
void LockClip::enter(std::size_t state) {
    const auto& states = member_.states;
    // goOn asks for state + 1 even after the last state; the clip then stays as it is.
    if (state >= states.size()) return;
    // The number keypad, opened at its door on frame 2 with BoxNumberDone set: the door (state 1)
    // is passed because the code behind it is solved, the code (state 2) by its own flag, so the
    // reward (state 3) shows. The last state is never skipped.
    std::size_t first = state;
    while (first + 1 < states.size() && passed(first)) ++first;
    int frame = frameOf(states[first]);
    // The new frame comes back through onFrame and ends in show; arming here would reach the
    // children of the frame being left.
    if (frame != currentFrame()) return gotoAndStop(frame);
    show(first);
}

void LockClip::show(std::size_t state) {
    const LockState& s = member_.states[state];
    // With the old reader dropped first, check_fun does nothing unless the new state is a code.
    reader_.reset();
    showBackButton(s);
    armPickups(member_.standing);
    switch (s.kind) {
        case StateKind::Still: break;
        case StateKind::PlainDoor:
        case StateKind::RememberedDoor: armDoor(state); break;
        case StateKind::Lock: s.spots ? armSpots(state) : armLock(state); break;
        case StateKind::Code: armCode(state); break;
        case StateKind::Reward: armPickups(s.pickups); break;
        case StateKind::Clue: showClue(s); break;
        case StateKind::OpensInView: standOpen(s); break;
    }
}

void LockClip::showBackButton(const LockState& s) {
    if (member_.back == BackButton::None) return;
    // A deeper state swaps the host's down arrow for the clip's own Down_btn1.
    host_.arrows().showDownArrow(!s.deeper);
    Clip* back = s.deeper ? child("Down_btn1") : nullptr;
    if (back) armDownButton(*back, host_, [this] { goBack(); });
}

void LockClip::goBack() {
    if (member_.back == BackButton::ToFirstFrame) return gotoAndStop(1);
    if (BoxContainer* container = containerOf(*this)) container->setFun();
}

void LockClip::armDoor(std::size_t state) {
    const LockState& s = member_.states[state];
    Clip* door = child(s.child);
    if (!door) return;
    hold_.unlock();  // a door waits for the player, also right after a solving
    apply(s.look, 0);
    if (catalogue::holds(s.doorGone, host_.record())) return door->setVisible(false);
    // A plain door hands over an empty field, so no opening of its own goes into the record.
    RecordField remembers = s.kind == StateKind::RememberedDoor ? s.opens : RecordField{};
    // Qualified, because the member armDoor hides the free function of the same name.
    lv::armDoor(host_, *door, s.handCursor, remembers, [this, state] { enter(state + 1); });
}

void LockClip::armLock(std::size_t state) {
    const LockState& s = member_.states[state];
    apply(s.look, 0);
    if (Clip* target = child(s.child)) armControl(*target, true, [this, state, target] { useOn(state, *target, 0); });
}

void LockClip::armSpots(std::size_t state) {
    const Spots& spots = *member_.states[state].spots;
    for (int k = 1; k <= spots.count; ++k) {
        Clip* spot = child(spots.prefix + std::to_string(k));
        if (!spot) continue;
        // A used spot gets its look but no tap, so entering the state again arms only the spots
        // that are left.
        if (MyVar::isTrue(host_.record().*spots.used, k)) {
            apply(spots.usedLook, k);
            continue;
        }
        apply(spots.freshLook, k);
        armControl(*spot, true, [this, state, spot, k] { useOn(state, *spot, k); });
    }
}

void LockClip::armCode(std::size_t state) {
    reader_ = makeCodeReader(*member_.states[state].code, host_);
    if (reader_) reader_->arm(*this, [this, state] { return tryOpen(state); });
}

void LockClip::check_fun() {
    if (reader_) reader_->check();
}

void LockClip::armPickups(const std::vector<Pickup>& pickups) {
    bool waiting = false;
    // armPickup stands left of the ||, so one pickup found waiting does not keep the later ones
    // from being armed.
    for (const Pickup& p : pickups)
        if (Clip* c = child(p.child)) waiting = armPickup(host_, p, *c) || waiting;
    // A keypad ends its reveal with unlock = false and a 300 ms delay; a hold still on is released
    // here, once a pickup is ready.
    if (waiting) hold_.unlock();
}

void LockClip::showClue(const LockState& s) {
    apply(s.look, 0);
    // A Clue state must name its flag: it is written without a check as soon as the clue shows.
    host_.record().*s.clue = true;
    if (s.hotspot) catalogue::completeHotspotIfDone(s.hotspot, host_.record());
    host_.progressChanged();
}

// The door stands open in the view: when its close-up is the open one, that close-up is over.
void LockClip::standOpen(const LockState& s) {
    hold_.unlock();
    if (s.opens.named()) s.opens.set(host_.record());
    catalogue::completeHotspotIfDone(s.hotspot, host_.record());
    if (host_.record().downPressed && host_.record().TopCount == s.hotspot) {
        host_.record().downPressed = false;
        host_.record().TopCount = 0;
        host_.arrows().BtnVisible_Fun();
    }
    host_.progressChanged();
}

// Input lock, deselect, the record, the item, disarm, reveal: the record is written before anything
// moves, so leaving at any moment keeps what the player did.
void LockClip::useOn(std::size_t state, Clip& target, int spot) {
    const LockState& s = member_.states[state];
    RecordField used = spot ? entryOf(s.spots->used, spot) : s.used;
    if (used.isSet(host_.record())) return;
    // The refusal comes before the hold and the record are touched, so a wrong item costs nothing.
    if (!selected(s.item)) return host_.refuse(*this);
    hold_.lock();
    host_.bar().RemFun();
    used.set(host_.record());
    if (s.clue) host_.record().*s.clue = true;
    if (spot && s.spots->usedCount) ++(host_.record().*s.spots->usedCount);
    host_.progressChanged();
    // Read after used.set, so this use counts: with two spots and BorrowedUntilLastSpot, the first
    // use lends the tool and the second uses it up.
    bool lastUse = !spot || allSpotsUsed(*s.spots, host_.record());
    // The last use of a lent tool takes it at once, so a game saved mid-reveal never keeps it.
    if (s.use == ItemUse::UsedUp || (s.use == ItemUse::BorrowedUntilLastSpot && lastUse))
        host_.bar().coomonremo();
    else
        lend(s.item);
    disarmControl(target);
    reveal(state, spot);
}

// The code shows the answer: it opens only once its clue has been seen. The solved flag and the
// released clue place are written before anything moves.
bool LockClip::tryOpen(std::size_t state) {
    const LockState& s = member_.states[state];
    const Code& code = *s.code;
    // A refusal returns before anything is written or disarmed, so the code can be tried again
    // once the clue has been seen.
    if (s.used.isSet(host_.record()) || !catalogue::holds(code.clue, host_.record())) return false;
    if (code.locksInput) hold_.lock();
    s.used.set(host_.record());
    if (code.releasesBox) catalogue::finishBoxIfDone(code.releasesBox, host_.record());
    if (code.releasesHotspot) catalogue::completeHotspotIfDone(code.releasesHotspot, host_.record());
    host_.progressChanged();
    // Disarmed but not reset: this runs inside the reader's own callback, and show drops the
    // reader later.
    if (reader_) reader_->disarm();
    reveal(state, 0);
    return true;
}

void LockClip::revealEnded(std::size_t state, int spot) {
    const LockState& s = member_.states[state];
    // Only the lock's own: ending every tween of the game would freeze a pickup still flying to the bar.
    if (s.end.stopOwnTweens) host_.stage().tweens().killOf(*this);
    bool done = true;
    // Spot 0 stands for a single target or a code; numbered spots start at 1.
    if (spot) {
        apply(s.spots->usedLook, spot);
        done = allSpotsUsed(*s.spots, host_.record());
    }
    if (s.end.unlock || !done) hold_.unlock();
    if (!done) host_.bar().RemFun();
    giveBack();
    // After two of three spots the clip stays in this state, with the tool back and input free for
    // the third.
    if (!done) return;
    if (s.end.delayMs > 0)
        host_.stage().timers().after(s.end.delayMs, [this, state] { goOn(state); }, this);
    else
        goOn(state);
}

void LockClip::goOn(std::size_t state) {
    const LockState& s = member_.states[state];
    // A played opening picks its next state by frame, in onFrame, not by state + 1.
    if (s.end.playFrom)
        gotoAndPlay(s.end.playFrom);
    else
        enter(state + 1);
}

bool LockClip::selected(int item) const {
    Clip* icon = host_.bar().icon(item);
    // Frame 2 is the selected look; a lent tool is hidden and so does not count.
    return icon && icon->visible() && icon->currentFrame() == 2;
}

void LockClip::lend(int item) {
    Clip* icon = host_.bar().icon(item);
    if (!icon) return;
    main_ = host_.mainClip().weak_from_this();
    icon->setVisible(false);
    lent_ = item;
}

void LockClip::giveBack() {
    if (!lent_) return;
    if (Clip* icon = host_.bar().icon(lent_)) {
        icon->setVisible(true);
        icon->gotoAndStop(1);
    }
    // Cleared so that the destructor does not give the tool back a second time.
    lent_ = 0;
}

Clip* LockClip::named(const std::string& pattern, int spot) const {
    std::string path = pattern;
    const Spots* spots = nullptr;
    for (const LockState& s : member_.states)
        if (s.spots) spots = &*s.spots;
    // With prefix "slot" and spot 2, "{spot}/glow" becomes "slot2/glow" and is looked up as a
    // path, while "lid{k}" becomes "lid2", a direct child.
    if (spot && spots) {
        replaceAll(path, "{spot}", spots->prefix + std::to_string(spot));
        replaceAll(path, "{k}", std::to_string(spot));
    }
    if (path.find('/') == std::string::npos) return child(path);
    return findClip(const_cast<LockClip*>(this), path);
}

void LockClip::apply(const std::vector<Look>& looks, int spot) {
    for (const Look& l : looks) {
        Clip* c = named(l.child, spot);
        if (!c) continue;
        // An unset alpha or visible leaves that property as it was.
        if (l.alpha) c->setAlpha(*l.alpha);
        if (l.visible) c->setVisible(*l.visible);
    }
}

}  // namespace lv
