#include "app/sdl_session.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace lv {

namespace {
// Drivers SDL falls back on when no screen answers: a window on them is never seen.
constexpr const char* kDriversWithoutScreen[] = {"offscreen", "dummy"};
}  // namespace

bool showsNoDisplay(const char* driver, const char* requested) {
    if (!driver) return true;
    if (requested && SDL_strcasecmp(requested, driver) == 0) return false;
    for (const char* blind : kDriversWithoutScreen)
        if (SDL_strcasecmp(driver, blind) == 0) return true;
    return false;
}

bool SdlSession::start(bool video, bool audio, std::string* error) {
    Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS;
    if (audio) flags |= SDL_INIT_AUDIO;
    if (SDL_Init(flags) != 0) {
        *error = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    started_ = true;
    if (video) {
        const char* noDisplay = "no display found (play in a desktop session, or set DISPLAY or WAYLAND_DISPLAY)";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *error = noDisplay;
            *error += ": ";
            *error += SDL_GetError();
            return false;
        }
        if (showsNoDisplay(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
            *error = noDisplay;
            return false;
        }
    }
    // Both decoders up front: pictures are also decoded on the renderer's loader thread, and
    // SDL_image would otherwise start one there on first use. Installed art needs WebP, a build tree PNG.
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP) & IMG_INIT_PNG) == 0) {
        *error = std::string("SDL_image: ") + IMG_GetError();
        return false;
    }
    image_ = true;
    if (TTF_Init() != 0) {
        *error = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    return true;
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    if (started_) SDL_Quit();
}

}  // namespace lv
