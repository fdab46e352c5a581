/*
 * Loads the stored game into copies of the live state, asks the winnability check what is out of
 * reach there, and writes any refusal into the game's problem text.
 */
#include "shell/load_check.hpp"

#include <string>
#include <vector>

namespace lv {

StoredGame readPlayableGame(const Store& store, const WinnabilityCheck& check, const MyVar& live,
                            const AdsFields& liveFields, const HeldItems& liveHeld) {
    StoredGame game = readGame(store);
    if (!game.ok()) return game;
    MyVar trial = live;
    AdsFields trialFields = liveFields;
    HeldItems trialHeld = liveHeld;
    applyGame(game, trial, trialFields, trialHeld);
    const std::vector<std::string> lost = check.outOfReach(trial, trialHeld);
    if (lost.empty()) return game;
    game.problem = "it can no longer be finished";
    const char* separator = ": ";
    for (const std::string& why : lost) {
        // Two reasons a and b read "it can no longer be finished: a; b".
        game.problem += separator + why;
        separator = "; ";
    }
    return game;
}

}  // namespace lv
