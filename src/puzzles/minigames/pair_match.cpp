#include "puzzles/minigames/pair_match.hpp"

#include <utility>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"

namespace lv {

void PairMatch::start() {
    Count = 0;
    CrtCount = 0;
    lastC = lastD = 0;
    for (int num = 1; num <= member_.pairs; ++num)
        for (bool firstSet : {true, false})
            if (Clip* t = tile(firstSet, num)) {
                t->gotoAndStop(1);
                t->setGlow(std::nullopt);
                armControl(*t, true, [this, firstSet, num] { tapFun(firstSet, num); });
            }
}

void PairMatch::showSolved() {
    disarmAll();
    for (int num = 1; num <= member_.pairs; ++num)
        for (bool firstSet : {true, false})
            if (Clip* t = tile(firstSet, num)) t->gotoAndStop(2);
}

// A tile of a pair already turned over only sounds: it counts for nothing.
void PairMatch::tapFun(bool firstSet, int num) {
    host_.playSound("numtext");
    (firstSet ? lastC : lastD) = num;
    if (!open(firstSet, num)) return;
    ++Count;
    tile(firstSet, num)->setGlow(member_.highlight);
    const bool bothOpen = lastC && lastD && open(true, lastC) && open(false, lastD);
    if (bothOpen && lastC == lastD) {
        ++CrtCount;
        const int pair = lastC;
        judgeLater([this, pair] { takePair(pair); });
    } else if (bothOpen || Count >= 2) {
        judgeLater([this] { release(); });
    }
}

// The two tiles stay remembered: matched now, they no longer make an attempt with a new tile.
void PairMatch::takePair(int num) {
    hold_.unlock();
    Count = 0;
    for (bool firstSet : {true, false})
        if (Clip* t = tile(firstSet, num)) {
            t->setGlow(std::nullopt);
            disarmControl(*t);
            t->gotoAndStop(2);
        }
    if (CrtCount < member_.pairs) return;
    disarmAll();
    onSolved_();
}

void PairMatch::release() {
    hold_.unlock();
    Count = 0;
    for (int num = 1; num <= member_.pairs; ++num)
        for (bool firstSet : {true, false})
            if (Clip* t = tile(firstSet, num)) t->setGlow(std::nullopt);
    lastC = lastD = 0;
}

void PairMatch::disarmAll() {
    for (int num = 1; num <= member_.pairs; ++num)
        for (bool firstSet : {true, false})
            if (Clip* t = tile(firstSet, num)) disarmControl(*t);
}

Clip* PairMatch::tile(bool firstSet, int num) const {
    return puzzle_.child((firstSet ? "c" : "d") + std::to_string(num));
}

bool PairMatch::open(bool firstSet, int num) const {
    Clip* t = tile(firstSet, num);
    return t && t->currentFrame() == 1;
}

// Input stays off over the pause, and the judgement ends with the puzzle if it leaves meanwhile.
void PairMatch::judgeLater(std::function<void()> judgement) {
    hold_.lock();
    host_.stage().timers().after(kJudgeMs, std::move(judgement), &puzzle_);
}

}  // namespace lv
