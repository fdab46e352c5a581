#include "puzzles/minigames/exit_door_motion.hpp"

#include <vector>

#include "engine/clip.hpp"

namespace lv::exit_door {

namespace {

enum class Channel { X, Rotation, RotationY, Alpha };

struct Key {
    int frame;
    double value;
};

struct Track {
    const char* child;
    Channel channel;
    std::vector<Key> keys;  // in frame order
};

// The unlocking (frames 3..24): the turn piece goes a quarter round, then the three bolts slide
// back out of their keepers. The escape (frames 28..159): the door, ajar since the knob turned,
// swings out slowly, then wide, while the daylight beyond it floods the hall.
const std::vector<Track>& tracks() {
    static const std::vector<Track> table = {
        {"turn", Channel::Rotation, {{3, 0}, {13, 90}}},
        {"bolts", Channel::X, {{11, 0}, {23, -22}}},
        {"open10door", Channel::RotationY, {{27, 6}, {36, 10}, {100, 76}, {159, 84}}},
        {"rays", Channel::Alpha, {{34, 0}, {90, 0.85}, {159, 1}}},
        {"daylight", Channel::Alpha, {{40, 0}, {110, 0.6}, {150, 0.92}, {159, 1}}},
    };
    return table;
}

double eased(double t) { return t * t * (3 - 2 * t); }

double valueAt(const std::vector<Key>& keys, int frame) {
    if (frame <= keys.front().frame) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (frame > b.frame) continue;
        const double t = double(frame - a.frame) / (b.frame - a.frame);
        return a.value + (b.value - a.value) * eased(t);
    }
    return keys.back().value;
}

void apply(Clip& c, Channel channel, double v) {
    switch (channel) {
        case Channel::X: c.setX(v); break;
        case Channel::Rotation: c.setRotation(v); break;
        case Channel::RotationY: c.setRotationY(v); break;
        case Channel::Alpha: c.setAlpha(v); break;
    }
}

}  // namespace

void pose(Clip& door, int frame) {
    for (const Track& t : tracks())
        if (Clip* c = door.child(t.child)) apply(*c, t.channel, valueAt(t.keys, frame));
}

}  // namespace lv::exit_door
