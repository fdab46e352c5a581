/*
 * Starts SDL, SDL_image and SDL_ttf in turn and sets a flag after each success, so the destructor
 * shuts down just the libraries that came up, in reverse order, even when start() failed halfway.
 */
#include "app/sdl_session.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace lv {

bool SdlSession::start(bool video, bool audio, std::string* error) {
    Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS;
    if (video) flags |= SDL_INIT_VIDEO;
    if (audio) flags |= SDL_INIT_AUDIO;
    if (SDL_Init(flags) != 0) {
        *error = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    started_ = true;
    // IMG_Init returns the formats that are loaded, so the PNG bit itself is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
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
