/*
 * Passes the walkthrough's requests on to the main object, some to its own methods and others
 * through its services; the prompt is looked up again at each call.
 */
#include "shell/walkthrough_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip* WalkthroughLink::prompt() { return ads_.child("watch_vid"); }
bool WalkthroughLink::effectsMuted() const { return ads_.ef_mut; }
void WalkthroughLink::stopAllSound() { ads_.services().sound.stopAll(); }
void WalkthroughLink::startMusic() { ads_.BgonFun(); }
void WalkthroughLink::playButtonSound() { ads_.playSound("Button"); }
void WalkthroughLink::showHint() { ads_.showHint(); }
void WalkthroughLink::openWalkthroughPage() { ads_.services().pages.open(ads_.services().settings.walkthroughPage); }

}  // namespace lv
