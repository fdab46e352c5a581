/*
 * Answers advertising's questions from the main object's live state and passes a closed rewarded
 * video to the walkthrough, which ignores it once unlocked.
 */
#include "shell/advertising_link.hpp"

#include "shell/ads.hpp"
#include "state/my_var.hpp"

namespace lv {

bool AdvertisingLink::gamePlayed() const { return ads_.gametimeStart; }
bool AdvertisingLink::walkthroughUnlocked() const { return ads_.record().screenDismiss; }
void AdvertisingLink::rewardedVideoClosed() { walkthrough_.rewardedVideoClosed(); }
Log& AdvertisingLink::log() { return ads_.services().log; }

}  // namespace lv
