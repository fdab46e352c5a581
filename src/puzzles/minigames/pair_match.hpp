#pragma once
// Tiles in two sets, c1..cN and d1..dN, where c<i> and d<i> belong together: one tile of each set is
// tapped, a pair that belongs together stays turned over (frame 2), anything else is let go. Shared
// by the flower cabinet and the pointer dial, which differ only in their members' rows below.
#include <functional>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

struct PairMatchMember {
    const char* symbol;      // the puzzle clip
    const char* tilesLabel;  // the state holding the tiles ("" for frame 1)
    int pairs;
    Glow highlight;          // on a tile tapped, until its attempt ends
};

// The flower cabinet of the study and the pointer dial of the sitting room.
const PairMatchMember& flowerCabinetTiles();
const PairMatchMember& pointerDialTiles();
const std::vector<const PairMatchMember*>& pairMatchMembers();

class PairMatch {
public:
    static constexpr double kJudgeMs = 200;  // the second tile shows its glow before the judgement

    // `onSolved` runs once the last pair is turned over.
    PairMatch(MinigameHost& host, Clip& puzzle, InputHold& hold, const PairMatchMember& member,
              std::function<void()> onSolved)
        : host_(host), puzzle_(puzzle), hold_(hold), member_(member), onSolved_(std::move(onSolved)) {}

    // A new visit: nothing tapped, nothing matched, every tile face up and listening.
    void start();
    // Every tile shown matched, none listening (a solved puzzle).
    void showSolved();

private:
    void tapFun(bool firstSet, int num);
    void takePair(int num);
    void release();
    void disarmAll();
    Clip* tile(bool firstSet, int num) const;
    bool open(bool firstSet, int num) const;  // face up, still to be matched
    void judgeLater(std::function<void()> judgement);

    MinigameHost& host_;
    Clip& puzzle_;
    InputHold& hold_;
    const PairMatchMember& member_;
    std::function<void()> onSolved_;
    int Count = 0;     // tiles tapped in the attempt
    int CrtCount = 0;  // pairs matched this visit
    int lastC = 0, lastD = 0;  // the number of the last tile tapped in each set, 0 for none
};

}  // namespace lv
