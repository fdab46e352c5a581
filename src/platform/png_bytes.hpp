#pragma once
// A surface encoded as PNG in memory, so the bytes reach the disk through one checked write.
#include <string>

struct SDL_Surface;

namespace lv {

// Fills `png` with the encoded picture; false with `error` from SDL_image otherwise.
bool encodePng(SDL_Surface* surface, std::string& png, std::string& error);

}  // namespace lv
