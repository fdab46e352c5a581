// The dial locks: every tap moves one dial a frame on, and the lock counts the dials that show
// their answer at that moment.
#include <string>

#include "puzzles/framework/code_reader.hpp"
#include "puzzles/framework/control_arming.hpp"

namespace lv::code_readers {

namespace {

class DialReader final : public CodeReader {
public:
    DialReader(const Code& code, PuzzleHost& host) : code_(code), host_(host) {}

    void arm(Clip& lock, std::function<bool()> tryOpen) override {
        lock_ = &lock;
        tryOpen_ = std::move(tryOpen);
        CrtCount = 0;
        looks_.assign(code_.answer.size(), {});
        for (std::size_t i = 0; i < code_.answer.size(); ++i) {
            Clip* d = dial(i);
            if (!d) continue;
            looks_[i].remember(*d);
            armControl(*d, true, [this, i] { turn(i); });
        }
    }

    void disarm() override {
        for (std::size_t i = 0; i < code_.answer.size(); ++i)
            if (Clip* d = dial(i)) disarmControl(*d);
    }

private:
    Clip* dial(std::size_t i) const { return lock_ ? lock_->child("d" + std::to_string(i + 1)) : nullptr; }

    // A dial on its last frame stays there: closing the close-up sets every dial back to its first.
    void turn(std::size_t i) {
        Clip* d = dial(i);
        if (!d) return;
        host_.playSound("numtext");
        if (d->currentFrame() < d->totalFrames()) d->gotoAndStop(d->currentFrame() + 1);
        looks_[i].play(host_, *d);
        for (std::size_t k = 0; k < code_.answer.size(); ++k) {
            Clip* other = dial(k);
            if (other && other->currentFrame() == code_.answer[k]) ++CrtCount;
        }
        if (CrtCount == static_cast<int>(code_.answer.size()) && tryOpen_()) return;
        CrtCount = 0;
    }

    const Code& code_;
    PuzzleHost& host_;
    Clip* lock_ = nullptr;  // the reader lives inside its lock
    std::function<bool()> tryOpen_;
    std::vector<PressLook> looks_;
    int CrtCount = 0;  // dials showing their answer, counted at each tap
};

}  // namespace

std::unique_ptr<CodeReader> dials(const Code& code, PuzzleHost& host) {
    return std::make_unique<DialReader>(code, host);
}

}  // namespace lv::code_readers
