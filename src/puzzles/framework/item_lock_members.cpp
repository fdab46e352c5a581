// The item-use locks of the house, one row each; the departures from the plain lock are the small
// named variations below.
#include "puzzles/framework/lock_rows.hpp"

namespace lv {

namespace {

using namespace lock_rows;
using Kind = RevealStep::Kind;

constexpr unsigned kKnifeGlow = 16711935;  // magenta
constexpr int kFirstCoin = 32;             // the coins are items 32, 33 and 34

RevealStep turnTo(const char* child, double degrees, double seconds, Kind kind = Kind::After) {
    RevealStep s = tweenOf(kind, child, seconds);
    s.to.rotation = degrees;
    return s;
}
RevealStep glideTo(const char* child, const char* towards, double seconds) {
    return {.kind = Kind::After, .child = child, .seconds = seconds, .towards = towards};
}
RevealStep setAlpha(const char* child, double alpha) { return {.kind = Kind::Set, .child = child, .alpha = alpha}; }
RevealStep glowTo(const char* child, double alpha, double seconds) {
    RevealStep s = tweenOf(Kind::After, child, seconds);
    s.to.glow = Glow{.color = kKnifeGlow, .alpha = alpha, .blurX = 20, .blurY = 20};
    return s;
}

// The plain lock: the target `box1` takes the item, `ncNew` fades in and the next state follows.
LockState plainLock(const char* label, int item, RecordField used, double seconds) {
    return {.label = label, .kind = StateKind::Lock, .child = "box1", .item = item, .used = used,
            .look = {{"ncNew", 0.0, {}}}, .reveal = {fadeTo("ncNew", 1, seconds)}};
}
LockState rememberedDoor(const char* label, const char* child, int openEntry) {
    return {.label = label, .kind = StateKind::RememberedDoor, .child = child, .opens = entryOf(&MyVar::OpenArr, openEntry)};
}

// The two doors that are hotspot clips end their own close-up when they stand open.
LockState endsCloseUp(const char* label, int hotspot, RecordField opens = {}) {
    return {.label = label, .kind = StateKind::OpensInView, .opens = opens, .hotspot = hotspot};
}

// Two overlays cross-fade: the black-clue spot and the knob drawer.
std::vector<RevealStep> crossFade() {
    return {fadeTo("ncNew", 1, 0.4), fadeTo("ncNew", 0, 0.3), fadeTo("ncNew1", 1, 0.4, Kind::Beside)};
}
LockState crossFadeLock(int item, RecordField used) {
    LockState s = plainLock(nullptr, item, used, 0);
    s.look = {{"ncNew", 0.0, {}}, {"ncNew1", 0.0, {}}};
    s.reveal = crossFade();
    return s;
}

// A coin slot whose reveal is a played stretch of the timeline.
LockState coinSlot(const char* label, const char* slot, int k, const char* opening) {
    return {.label = label, .kind = StateKind::Lock, .child = slot, .item = kFirstCoin - 1 + k,
            .used = entryOf(&MyVar::CoinHitArr, k), .end = {.playFrom = opening}};
}

// Nine spots that each take the knife, lent back after every spot but the last.
LockState knifeSpots() {
    return {.label = "a2", .kind = StateKind::Lock, .item = 37, .use = ItemUse::BorrowedUntilLastSpot,
            .spots = Spots{.prefix = "knife", .count = 9, .used = &MyVar::KnifeHitArr, .usedCount = &MyVar::KnifeHitCount,
                           .usedLook = {{"{spot}", {}, false}}, .freshLook = {}},
            .reveal = {{.kind = Kind::ToFrame, .child = "{spot}", .frame = 2}, glowTo("{spot}/dd", 1, 0.5),
                       glowTo("{spot}", 0, 0.6)},
            .end = {.stopOwnTweens = true}};
}

// Two screws, each turned out by the screwdriver standing invisible over it.
LockState screwSpots() {
    return {.kind = StateKind::Lock, .item = 17, .use = ItemUse::BorrowedUntilLastSpot,
            .spots = Spots{.prefix = "screwdriver", .count = 2, .used = &MyVar::ScrewdriverHitArr,
                           .usedLook = {{"{spot}", 0.0, {}}, {"mcNew{k}", 1.0, {}}},
                           .freshLook = {{"{spot}", 0.0, {}}, {"mcNew{k}", 0.0, {}}}},
            .reveal = {fadeTo("{spot}", 1, 0.2), turnTo("{spot}", 180, 0.3)},
            .end = {.unlock = false, .delayMs = 100}};
}

// The colour filler glides over the three colour marks; input is free while it moves, so the clue
// is recorded with the use: leaving mid-glide ends the reveal, never the clue.
LockState colourFillerLock() {
    LockState s = deeper(onFrame2(plainLock(nullptr, 38, flagOf(&MyVar::colorfiller_hitted), 0.4)));
    s.clue = &MyVar::ColorClue;
    s.look = {{"ncNew", 0.0, {}}, {"c1", 0.0, {}}, {"c2", 0.0, {}}, {"c3", 0.0, {}}};
    s.reveal = {fadeTo("ncNew", 1, 0.4), {.kind = Kind::Unlock},
                glideTo("ncNew", "c1", 0.7), setAlpha("c1", 1),
                glideTo("ncNew", "c2", 0.7), setAlpha("c2", 1),
                glideTo("ncNew", "c3", 0.7)};
    return s;
}
LockState colourClue() {
    LockState s = deeper(onFrame2(clue(nullptr, &MyVar::ColorClue)));
    s.look = {{"ncNew", 0.0, {}}, {"c1", 1.0, {}}, {"c2", 1.0, {}}, {"c3", 1.0, {}}};
    return s;
}

Pickup coin(int k) {
    static const char* const names[] = {"", "coin1", "coin2", "coin3"};
    return {.child = names[k], .item = kFirstCoin - 1 + k, .taken = entryOf(&MyVar::CoinTakeArr, k), .count = &MyVar::CoinTakeCount,
            .completesHotspot = 29};
}

std::vector<LockMember> buildMembers() {
    std::vector<LockMember> m;
    // the knife box: the plain lock behind a plain door
    m.push_back({.symbol = "Symbol92_536", .thing = "the knife box",
                 .states = {closedDoor({catalogue::entry(&MyVar::KeyHitArr, 2)}),
                            plainLock("a2", 36, entryOf(&MyVar::KeyHitArr, 2), 0.4),
                            reward("a3", {{.child = "knife", .item = 37, .taken = flagOf(&MyVar::knifeNum),
                                           .completesHotspot = 22}})}});
    {
        // The screw plate turns two overlays and leaves input to the screw's state.
        LockState lock = plainLock(nullptr, 24, entryOf(&MyVar::ScrewdriverHitArr, 3), 0.3);
        lock.reveal.push_back(turnTo("ncNew1", 180, 0.7));
        lock.reveal.push_back(turnTo("ncNew", 180, 0.7, Kind::Beside));
        lock.end.unlock = false;
        m.push_back({.symbol = "Symbol104_400", .thing = "the screw plate",
                     .states = {lock, reward("a2", {{.child = "screw", .item = 26, .taken = flagOf(&MyVar::screwNum),
                                                     .completesHotspot = 13}})}});
    }
    // the black-clue spot, used in the view itself
    m.push_back({.symbol = "Symbol108_130", .thing = "the dark smudge on the wall",
                 .states = {crossFadeLock(30, flagOf(&MyVar::bottle1_hitted)), clue("a2", &MyVar::BlackClue, 3)}});
    {
        LockState lock = crossFadeLock(31, flagOf(&MyVar::knob_hitted));
        lock.end.playFrom = "a2";
        // the knob drawer: a played opening, then three coins
        m.push_back({.symbol = "Symbol109copy_615", .thing = "the drawer without a knob",
                     .states = {lock, reward("a3", {coin(1), coin(2), coin(3)})},
                     .openings = {{2, 16}}});
    }
    // three coin slots, one after the other
    m.push_back({.symbol = "Symbol110_591", .thing = "the coin slots in the brass case",
                 .states = {coinSlot(nullptr, "box1", 1, "a2"), coinSlot("a3", "box2", 2, "a4"),
                            coinSlot("a5", "box3", 3, "a6"),
                            reward("a7", {{.child = "tap", .item = 35, .taken = flagOf(&MyVar::tapNum), .finishesBox = 8}})},
                 .openings = {{2, 20}, {22, 40}, {42, 60}}});
    m.push_back({.symbol = "Symbol112_106", .thing = "the door with nine slots",  // the door with nine knife spots
                 .states = {closedDoor({catalogue::atLeast(&MyVar::KnifeHitCount, 9)}), knifeSpots(),
                            [] {
                                LockState s = rememberedDoor("a3", "open7door", 7);
                                s.handCursor = false;
                                return s;
                            }(),
                            reward("a4", {{.child = "colorfiller", .item = 38, .taken = flagOf(&MyVar::colorfillerNum),
                                           .completesHotspot = 4}})}});
    m.push_back({.symbol = "Symbol125_541", .thing = "the two screws",  // two screws
                 .states = {screwSpots(), reward("a2", {{.child = "powder1", .item = 18,
                                                         .taken = flagOf(&MyVar::powder1Num), .completesHotspot = 24}})}});
    m.push_back({.symbol = "Symbol13_406", .thing = "the mirror",  // the spray-clue surface, the hotspot clip itself
                 .states = {overview(), onFrame2(plainLock(nullptr, 20, flagOf(&MyVar::spray_hitted), 0.5)),
                            clue("a3", &MyVar::SprayClue)}});
    {
        // The locked door, the hotspot clip itself: a pause after the fade, then it stands open.
        LockState lock = onFrame2(plainLock(nullptr, 15, entryOf(&MyVar::KeyHitArr, 1), 0.4));
        lock.end = {.unlock = false, .delayMs = 300};
        m.push_back({.symbol = "Symbol26_456", .thing = "the cupboard",
                     .states = {overview({catalogue::entry(&MyVar::KeyHitArr, 1)}), lock, endsCloseUp("a3", 20)}});
    }
    {
        // The keyhole door, the hotspot clip itself: three leaves after the keyhole.
        catalogue::Condition open{catalogue::entry(&MyVar::OpenArr, 2)};
        m.push_back({.symbol = "Symbol27_459", .thing = "the door with three leaves",
                     .states = {overview(open), onFrame2(plainLock(nullptr, 6, flagOf(&MyVar::keyhole_hitted), 0.4)),
                                closedDoor(open, "door1", "a3"), closedDoor(open, "door2", "a4"),
                                closedDoor(open, "door3", "a5"), endsCloseUp("a6", 18, entryOf(&MyVar::OpenArr, 2))}});
    }
    {
        // The nail panel: its lock sits in an inner close-up; "a3" holds the dot-line puzzle.
        LockState puzzle{.label = "a3", .kind = StateKind::Still, .passed = {catalogue::isSet(&MyVar::Line_Done)}};
        // A solved line puzzle leads past the nail too, straight to the opened board.
        LockState nailLock = plainLock("a2", 9, flagOf(&MyVar::nail_hitted), 0.5);
        nailLock.passed = {catalogue::isSet(&MyVar::Line_Done)};
        m.push_back({.symbol = "Symbol39_140", .thing = "the tower unit's nail board",
                     .states = {closedDoor({catalogue::isSet(&MyVar::Line_Done)}), deeper(nailLock), deeper(puzzle),
                                LockState{.label = "a4"}},
                     .back = BackButton::ToFirstFrame});
    }
    {
        // The spanner nut lends the spanner; the first of two fades ends the reveal.
        LockState lock = plainLock(nullptr, 2, entryOf(&MyVar::SpannerHitArr, 1), 0);
        lock.use = ItemUse::Borrowed;
        lock.reveal = {fadeTo("ncNew", 1, 0.3, Kind::Loose), fadeTo("nc", 0, 0.2)};
        m.push_back({.symbol = "Symbol50_100", .thing = "the nut on the pipe",
                     .states = {lock, reward("a2", {{.child = "cutter1", .item = 3,
                                                     .taken = entryOf(&MyVar::CutterTakeArr, 1), .completesHotspot = 2}})}});
    }
    m.push_back({.symbol = "Symbol55_352", .thing = "the keyhole cover",  // the keyhole cover
                 .states = {plainLock(nullptr, 7, flagOf(&MyVar::cutter1_hitted), 0.3),
                            reward("a2", {{.child = "keyhole", .item = 6, .taken = flagOf(&MyVar::keyholeNum),
                                           .completesHotspot = 9}})}});
    {
        // The DVD-clue box: a remembered door behind the lock, same frame. The sensor stays lit while
        // the tray waits, however the box is come back to.
        LockState tray = deeper(onFrame2(rememberedDoor(nullptr, "open3door", 3)));
        tray.look = {{"ncNew", 1.0, {}}};
        m.push_back({.symbol = "Symbol63_437", .thing = "the black disc box in the chest",
                     .states = {smallBox(), deeper(onFrame2(plainLock(nullptr, 16, entryOf(&MyVar::RemoteHitArr, 2), 0.3))),
                                tray, deeper(clue("a3", &MyVar::DvdClue))},
                     .back = BackButton::ToContainer});
    }
    // the tap fitting: two remembered doors before the key
    m.push_back({.symbol = "Symbol77_623", .thing = "the tap fitting",
                 .states = {plainLock(nullptr, 35, flagOf(&MyVar::tap_hitted), 0.4), rememberedDoor("a2", "open5door", 5),
                            rememberedDoor("a3", "open6door", 6),
                            reward("a4", {{.child = "key2", .item = 36, .taken = entryOf(&MyVar::KeyTakeArr, 2),
                                           .completesHotspot = 30}})}});
    // the bowl stand: the diamond stands free beside the lock
    m.push_back({.symbol = "Symbol90_389", .thing = "the bowl stand",
                 .states = {plainLock(nullptr, 14, flagOf(&MyVar::bowl_hitted), 0.4),
                            reward("a2", {{.child = "key1", .item = 15, .taken = entryOf(&MyVar::KeyTakeArr, 1),
                                           .completesHotspot = 11}})},
                 .standing = {{.child = "diamond3", .item = 11, .taken = entryOf(&MyVar::DiamondTakeArr, 3),
                               .completesHotspot = 11}}});
    m.push_back({.symbol = "Symbol94_579", .thing = "the colour box in the dresser",  // the colour-clue box
                 .states = {smallBox(), colourFillerLock(), colourClue()},
                 .back = BackButton::ToContainer});
    return m;
}

}  // namespace

const std::vector<LockMember>& itemLockMembers() {
    static const std::vector<LockMember> members = buildMembers();
    return members;
}

}  // namespace lv
