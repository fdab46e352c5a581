#pragma once
// The state fields of the main game object: clock, score, sound and game-running flags (the items
// held are the inventory's own, `HeldItems`).
// The constant keys saved beside them ("clueArr", "ksk", ...) are held by the table of save keys alone.
#include <string>

namespace lv {

struct AdsFields {
    int total = 41;          // number of item icons
    bool once = false;       // the game set-up has run; saving is allowed only while true
    int score = 0;
    int timerunss = 0;       // seconds of play
    std::string min = "0", sec = "0";  // the clock's two halves
    double timeCnt = 0;      // seconds left until the next ad break
    bool gameStatus = false;
    bool gametimeStart = false;
    bool gametimePause = false;
    bool timedeactive = false;
    bool adStatus = false;
    bool ef_mut = false;     // all sound muted
    int gid = 0;             // the play clock's timer id (meaningless after a restart)

    // Back to the start of a new game; the clock, countdown and running flags are not touched.
    void resetvaribl() {
        once = false;
        ef_mut = false;
        score = timerunss = 0;
        total = 41;
    }
};

}  // namespace lv
