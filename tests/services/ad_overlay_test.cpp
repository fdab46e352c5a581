#include "services/ad_service.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class AdOverlayTest : public GameTest {};

TEST_F(AdOverlayTest, BannerShowsInPlayAndGoesOnHome) {
    toMainView();
    h->wait(1000);
    EXPECT_TRUE(shown("**/banner"));
    tap("menubtn");
    tap("menubg/hm_btn");
    h->wait(500);
    EXPECT_FALSE(shown("**/banner"));
}

TEST_F(AdOverlayTest, FullScreenAdClosesOnlyAfterItsWaitEvenWithInputLocked) {
    toTitle();
    SimulatedAdService& ads = h->runtime().ads();
    ads.loadInterstitial();
    h->wait(1000);
    ASSERT_TRUE(ads.showInterstitial());
    h->wait(300);
    EXPECT_TRUE(shown("**/full"));
    EXPECT_FALSE(shown("**/close"));
    h->wait(5000);
    ASSERT_TRUE(shown("**/close"));
    game().DisabledFunc();  // the game may hold the lock around its ad break
    EXPECT_FALSE(canTap("play_btn"));  // the game under the ad gets nothing
    EXPECT_EQ(find("**/close"), find("adOverlay/close"));
    tap("**/close");  // as a player would: the harness checks the lock and what covers it
    EXPECT_FALSE(ads.screen().fullScreen);
    h->wait(300);
    EXPECT_FALSE(shown("**/full"));
}

}  // namespace
