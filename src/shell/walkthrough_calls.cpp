// The walkthrough's operations, by the names the game calls them.
#include "shell/ads.hpp"

namespace lv {

void Ads::walk_fun() { walkthrough_.walk_fun(); }
void Ads::playVideo() { walkthrough_.playVideo(); }
void Ads::playnofun() { walkthrough_.playnofun(); }
void Ads::rewardedVideoClosed() { walkthrough_.rewardedVideoClosed(); }

}  // namespace lv
