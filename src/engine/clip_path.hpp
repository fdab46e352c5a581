#pragma once
// Finding clips by path: names joined by "/" from the main object ("Clip1/mv5"), or "**/name" for
// the topmost visible clip of that name at any depth.
#include <string>

namespace lv {

class Clip;

Clip* findClip(Clip* root, const std::string& path);
// Visible itself and through every ancestor.
bool shownOnScreen(const Clip* c);

}  // namespace lv
