#include "shell/load_check.hpp"

#include <string>
#include <vector>

namespace lv {

StoredGame readPlayableGame(const Store& store, const WinnabilityCheck& check, const AdsFields& live,
                            const HeldItems& liveHeld) {
    StoredGame game = readGame(store);
    if (!game.ok()) return game;
    const StoredGame asItWas{liveGame(live, liveHeld), {}};
    AdsFields trial = live;
    HeldItems trialHeld = liveHeld;
    applyGame(game, trial, trialHeld);
    const std::vector<std::string> lost = check.outOfReach(trialHeld);
    applyGame(asItWas, trial, trialHeld);
    if (lost.empty()) return game;
    game.problem = "it can no longer be finished";
    const char* separator = ": ";
    for (const std::string& why : lost) {
        game.problem += separator + why;
        separator = "; ";
    }
    return game;
}

}  // namespace lv
