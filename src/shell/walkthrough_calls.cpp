// The walkthrough button and prompt. (Interim: the page opens at once.)
#include "shell/ads.hpp"

namespace lv {

void Ads::walk_fun() { services_.pages.open(services_.settings.walkthroughPage); }
void Ads::playVideo() {}
void Ads::playnofun() {}
void Ads::rewardedVideoClosed() {}

}  // namespace lv
