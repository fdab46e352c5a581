// The keypads: presses are counted and matched against each accepted order. There is no reset: a
// wrong press spoils the keypad until it is shown anew. Each press sinks its key with a tick and
// lights the next mark, if the keypad has them; the press that ends the code without opening it,
// and every press after, is turned down.
#include <algorithm>
#include <string>

#include "puzzles/framework/code_reader.hpp"
#include "puzzles/framework/control_arming.hpp"

namespace lv::code_readers {

namespace {

class KeyReader final : public CodeReader {
public:
    KeyReader(const Code& code, PuzzleHost& host) : code_(code), host_(host) {}

    void arm(Clip& lock, std::function<bool()> tryOpen) override {
        lock_ = &lock;
        tryOpen_ = std::move(tryOpen);
        Count = 0;
        matched_.assign(code_.sequences.size(), 0);
        for (int n = 1; n <= length(); ++n)
            if (Clip* m = mark(n)) m->setVisible(false);
        looks_.assign(static_cast<std::size_t>(code_.keys) + 1, {});
        for (int k = 1; k <= code_.keys; ++k) {
            Clip* c = key(k);
            if (!c) continue;
            looks_[static_cast<std::size_t>(k)].remember(*c);
            // Keys answer without showing themselves as buttons.
            armControl(*c, false, [this, k] { press(k); });
        }
    }

    void disarm() override {
        for (int k = 1; k <= code_.keys; ++k)
            if (Clip* c = key(k)) disarmControl(*c);
    }

private:
    Clip* key(int k) const { return lock_ ? lock_->child("c" + std::to_string(k)) : nullptr; }
    Clip* mark(int n) const {
        return lock_ && code_.pressMarks ? lock_->child(code_.pressMarks + std::to_string(n)) : nullptr;
    }
    // Every accepted order is as long as the others.
    int length() const { return code_.sequences.empty() ? 0 : static_cast<int>(code_.sequences.front().size()); }

    void press(int k) {
        ++Count;
        for (std::size_t s = 0; s < code_.sequences.size(); ++s) {
            const std::vector<int>& order = code_.sequences[s];
            if (Count <= static_cast<int>(order.size()) && order[static_cast<std::size_t>(Count - 1)] == k)
                ++matched_[s];
        }
        if (Clip* m = mark(Count)) m->setVisible(true);
        Clip* c = key(k);
        bool whole = std::find(matched_.begin(), matched_.end(), length()) != matched_.end();
        if (Count >= length() && !(Count == length() && whole && tryOpen_())) {
            if (c) host_.refuse(*c);
            return;
        }
        host_.playSound("numtext");
        if (c) looks_[static_cast<std::size_t>(k)].play(host_, *c);
    }

    const Code& code_;
    PuzzleHost& host_;
    Clip* lock_ = nullptr;  // the reader lives inside its lock
    std::function<bool()> tryOpen_;
    std::vector<PressLook> looks_;
    int Count = 0;              // presses since the keypad was shown
    std::vector<int> matched_;  // presses that matched, per accepted order
};

}  // namespace

std::unique_ptr<CodeReader> keys(const Code& code, PuzzleHost& host) {
    return std::make_unique<KeyReader>(code, host);
}

}  // namespace lv::code_readers
