#pragma once
// A stored game is taken only if it can still be finished: the winnability check is asked of the
// record as the game would load it, and the record is put back at once, so nothing of a refused
// game reaches the game.
#include "shell/winnability.hpp"
#include "state/ads_fields.hpp"
#include "state/save_game.hpp"

namespace lv {

class Store;

// The stored game read and checked key by key (readGame), then refused, naming everything out of
// reach, if it could no longer be won. The record, `live` and `liveHeld` are left as they were.
StoredGame readPlayableGame(const Store& store, const WinnabilityCheck& check, const AdsFields& live,
                            const HeldItems& liveHeld);

}  // namespace lv
