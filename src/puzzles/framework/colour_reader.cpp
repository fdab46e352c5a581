// The colour lock: each dial turns on a tap and, at rest, the lock reads the labels all three show.
#include <string>

#include "puzzles/framework/code_reader.hpp"
#include "puzzles/framework/colour_dial_clip.hpp"
#include "puzzles/framework/control_arming.hpp"

namespace lv::code_readers {

namespace {

class ColourReader final : public CodeReader {
public:
    explicit ColourReader(const Code& code) : code_(code) {}

    void arm(Clip& lock, std::function<bool()> tryOpen) override {
        lock_ = &lock;
        tryOpen_ = std::move(tryOpen);
        for (std::size_t i = 0; i < code_.answer.size(); ++i) {
            ColourDialClip* d = dial(i);
            if (!d) continue;
            // Starting from 0 makes the first tap play turn 1, since turn() raises Count before
            // using it.
            d->Count = 0;
            d->num = static_cast<int>(i) + 1;
            armControl(*d, true, [d] { d->turn(); });
        }
    }

    void disarm() override {
        for (std::size_t i = 0; i < code_.answer.size(); ++i)
            if (ColourDialClip* d = dial(i)) disarmControl(*d);
    }

    // A dial calls this through its lock on coming to rest. One missing or wrong dial ends the
    // check, so for the answer {5, 6, 3} the labels must be a5, a6 and a3 together. Before arm()
    // no dial is found, so an answer with entries returns here without reaching the unset
    // tryOpen_.
    void check() override {
        for (std::size_t i = 0; i < code_.answer.size(); ++i) {
            ColourDialClip* d = dial(i);
            if (!d || d->currentLabel() != "a" + std::to_string(code_.answer[i])) return;
        }
        // The result can be ignored because this reader keeps no count to reset after a refusal.
        tryOpen_();
    }

private:
    ColourDialClip* dial(std::size_t i) const {
        return lock_ ? dynamic_cast<ColourDialClip*>(lock_->child("d" + std::to_string(i + 1))) : nullptr;
    }

    const Code& code_;
    Clip* lock_ = nullptr;  // the reader lives inside its lock
    std::function<bool()> tryOpen_;
};

}  // namespace

std::unique_ptr<CodeReader> colourDials(const Code& code) {
    return std::make_unique<ColourReader>(code);
}

}  // namespace lv::code_readers
