#pragma once
// The state fields of the main game object: held items, clock, score, sound and game-running flags.
// The constant keys saved beside them ("clueArr", "ksk", ...) are held by the table of save keys alone.
#include <string>
#include <vector>

namespace lv {

struct AdsFields {
    std::vector<int> array;  // items held, newest first; entry k stands on bar slot k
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
    int ans = 0;             // item number of the icon last tapped
    int zm = 0;              // completed opening tweens of a pickup
    int gid = 0;             // the play clock's timer id (meaningless after a restart)

    // Back to the start of a new game; the clock, countdown and running flags are not touched.
    void resetvaribl() {
        array.clear();
        once = false;
        ef_mut = false;
        score = timerunss = ans = 0;
        total = 41;
    }
};

}  // namespace lv
