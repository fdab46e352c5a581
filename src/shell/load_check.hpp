#pragma once
// A stored game is taken only if it can still be finished: the winnability check is asked of a copy
// of the record as the game would load it, so nothing of a refused game reaches the game.
#include "shell/winnability.hpp"
#include "state/ads_fields.hpp"
#include "state/save_game.hpp"

namespace lv {

class Store;

// The stored game read and checked key by key (readGame), then refused, naming everything out of
// reach, if it could no longer be won. `live`, `liveFields` and `liveHeld` are only read.
StoredGame readPlayableGame(const Store& store, const WinnabilityCheck& check, const MyVar& live,
                            const AdsFields& liveFields, const HeldItems& liveHeld);

}  // namespace lv
