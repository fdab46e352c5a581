#pragma once
// The shape of an item-use lock: a clip whose states are frames, one of them a spot on which one
// item must be used, followed by what the item reveals. Every lock of the house is a row of this
// data (item_lock_members); LockClip is the one behaviour that plays all of them.
#include <optional>
#include <vector>

#include "engine/tween_spec.hpp"
#include "puzzles/framework/catalogue_facts.hpp"
#include "puzzles/framework/code.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/record_field.hpp"

namespace lv {

// Children are named relative to the lock; in a lock of several spots "{spot}" stands for the
// spot's name and "{k}" for its number.
struct Look {
    const char* child;
    std::optional<double> alpha{};
    std::optional<bool> visible{};
};

struct RevealStep {
    enum class Kind {
        After,    // a tween that starts once every step before it has ended
        Beside,   // a tween beside the step before, waited for as well
        Loose,    // a tween that starts with the next step and is never waited for
        Set,      // an instant change of look
        ToFrame,  // the child moves to a frame of its own
        Unlock,   // input is free from here on, while the reveal goes on
    };
    Kind kind;
    const char* child = "";
    double seconds = 0;
    TweenSpec to{};
    const char* towards = nullptr;  // the tween moves the child to where this one stands
    std::optional<double> alpha{};  // Set
    std::optional<bool> visible{};  // Set
    int frame = 0;                  // ToFrame
};

// How a reveal ends, once its last step has.
struct RevealEnd {
    bool unlock = true;              // false: the next state frees input as it arms its pickup
    bool stopOwnTweens = false;      // the knife door's spots end what is left of their glows
    double delayMs = 0;              // before the next state; owned by the lock clip
    const char* playFrom = nullptr;  // a played opening instead of a jump to the next state
};

// The item a lock takes: used up at once, or a tool lent for the reveal.
enum class ItemUse {
    UsedUp,
    Borrowed,               // hidden during the reveal and given back: never used up
    BorrowedUntilLastSpot,  // given back after each spot, used up by the last one
};

// One lock on several spots of the same clip, each taking the same tool once.
struct Spots {
    const char* prefix;  // the spots are prefix1..prefixN
    int count;
    FlagArr MyVar::*used;  // entries 1..count
    int MyVar::*usedCount = nullptr;
    std::vector<Look> usedLook{};   // a spot already used
    std::vector<Look> freshLook{};  // a spot waiting for the tool
};

enum class StateKind {
    Still,           // nothing to do here (an overview picture, a box's small picture, a puzzle's frame)
    PlainDoor,       // a tap opens it for this visit
    Lock,            // the item-use spot
    Code,            // dials or keys that open when they show the answer and its clue has been seen
    RememberedDoor,  // a tap opens it for good
    Reward,          // pickups wait here
    Clue,            // shown, the clue is seen
    OpensInView,     // a hotspot clip standing open in its view: its close-up ends here
};

struct LockState {
    const char* label = nullptr;  // the state's frame label; without one, `frame`
    int frame = 1;
    StateKind kind = StateKind::Still;
    catalogue::Condition passed{};  // the record says the player is beyond it (other kinds: besides their own flag)
    const char* child = "";         // the door or the target
    catalogue::Condition doorGone{};  // PlainDoor: once this holds the door is no longer there
    bool handCursor = true;       // a door may be a plain tap area
    // Lock: the item and the flag its use sets; Code: the code, and `used` is the solved flag
    int item = 0;
    RecordField used{};
    std::optional<Code> code{};
    ItemUse use = ItemUse::UsedUp;
    std::optional<Spots> spots{};
    std::vector<Look> look{};     // Lock: the overlays before the reveal; Clue: the clue's own look;
                                  // RememberedDoor: what the use before it left in view
    std::vector<RevealStep> reveal{};
    RevealEnd end{};
    // RememberedDoor, OpensInView
    RecordField opens{};
    // Reward
    std::vector<Pickup> pickups{};
    // Clue: the flag its showing sets; Lock: a clue its use shows, recorded with the use
    bool MyVar::*clue = nullptr;
    // Clue and OpensInView: the hotspot the catalogue may complete
    int hotspot = 0;
    // Shown inside the lock's own close-up (a box's, or an inner one), with its own down button.
    bool deeper = false;
};

// A stretch of the timeline played through: its first frame locks input, its last unlocks it.
struct PlayedOpening {
    int first;
    int last;
};

// Where the lock's own down button Down_btn1 leads.
enum class BackButton {
    None,
    ToContainer,   // a box: asks its container to close it
    ToFirstFrame,  // an inner close-up: back to the clip's frame 1
};

struct LockMember {
    const char* symbol;
    const char* thing = nullptr;  // what a player would call it in a hint: "the knife box"
    std::vector<LockState> states{};
    std::vector<Pickup> standing{};  // pickups standing in every state
    std::vector<PlayedOpening> openings{};
    BackButton back = BackButton::None;
};


}  // namespace lv
