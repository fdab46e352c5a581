// What the advertising part asks of the main object, and the rating page.
#include "shell/ads.hpp"
#include "state/my_var.hpp"

namespace lv {

void Ads::showRatingsPageNow() { rating_.showRatingsPageNow(); }

bool AdvertisingLink::gamePlayed() const { return ads_.gametimeStart; }
bool AdvertisingLink::walkthroughUnlocked() const { return MyVar::screenDismiss; }
void AdvertisingLink::rewardedVideoClosed() { walkthrough_.rewardedVideoClosed(); }
void AdvertisingLink::setFtxt(const std::string& text) { ads_.ftxt = text; }
Log& AdvertisingLink::log() { return ads_.services().log; }

}  // namespace lv
