/*
 * Hands addresses to SDL and logs failures.
 */
#include "platform/sdl_page_opener.hpp"

#include <SDL.h>

namespace lv {

bool SdlPageOpener::open(const std::string& url) {
    // Zero means the request was launched, not that the page loaded.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    SDL_Log("Cannot open %s: %s", url.c_str(), SDL_GetError());
    return false;
}

}  // namespace lv
