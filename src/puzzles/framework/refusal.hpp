#pragma once
// A tap the content turns down (a lock with no item or the wrong one, a keypad gone dead) is never
// met with silence: what was tapped gives a small shake, beside the rattle its host plays.
#include <memory>

#include "engine/stage.hpp"

namespace lv {

class Refusal {
public:
    // Lives as long as the game's content: the shake it runs ends with the clip it shakes.
    explicit Refusal(Stage& stage) : stage_(stage) {}
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;

    // Shakes `tapped` about where it stands; a clip still shaking starts again from where it rests,
    // and one shaken before settles at once.
    void shake(Clip& tapped);
    bool shaking(const Clip& c) const { return shaking_.lock().get() == &c; }

private:
    void step();
    void settle();

    Stage& stage_;
    std::weak_ptr<Clip> shaking_;
    double restX_ = 0;
    std::size_t frame_ = 0;
};

}  // namespace lv
