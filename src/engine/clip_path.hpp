#pragma once
// Finding clips by path: names joined by "/" from the main object ("Clip1/mv5"), or "**/name" for
// the topmost visible clip of that name at any depth.
#include <string>

namespace lv {

class Clip;
class Stage;

Clip* findClip(Clip* root, const std::string& path);
// The same over both tiers of the stage: a path names a clip of the game's tree or, failing that,
// of the overlay tier; "**/name" looks in the overlay tier first, as it is drawn on top.
Clip* findClip(const Stage& stage, const std::string& path);
// Visible itself and through every ancestor.
bool shownOnScreen(const Clip* c);

}  // namespace lv
