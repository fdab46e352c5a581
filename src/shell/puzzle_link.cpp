/*
 * Hands the puzzles' requests to the main object; the escape screen is its frame labelled
 * "finalpages".
 */
#include "shell/puzzle_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& PuzzleLink::mainClip() { return ads_; }
void PuzzleLink::playSound(const std::string& name) { ads_.playSound(name); }
void PuzzleLink::progressChanged() { ads_.progressChanged(); }
void PuzzleLink::allremovedfuns() { ads_.allremovedfuns(); }
void PuzzleLink::showEscapeScreen() { ads_.gotoAndStop("finalpages"); }

}  // namespace lv
