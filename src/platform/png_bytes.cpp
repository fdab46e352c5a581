/*
 * Encodes a surface as PNG straight into a caller's string. encodePng() builds a custom SDL stream
 * whose callbacks find that string through hidden.unknown.data1, and SDL_image then drives them:
 * each write appends, and the close frees the stream.
 */
#include "platform/png_bytes.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace lv {
namespace {

std::string& bufferOf(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

// SDL expects the number of whole items written, not bytes, so count goes back while size * count
// bytes are appended.
std::size_t append(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    bufferOf(rw).append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 sizeOf(SDL_RWops* rw) { return static_cast<Sint64>(bufferOf(rw).size()); }

// The encoder only ever writes forwards; a seek is refused rather than faked.
Sint64 noSeek(SDL_RWops*, Sint64, int) { return SDL_SetError("the PNG buffer only appends"); }

std::size_t noRead(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

int freeOnClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool encodePng(SDL_Surface* surface, std::string& png, std::string& error) {
    png.clear();
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = sizeOf;
    rw->seek = noSeek;
    rw->read = noRead;
    rw->write = append;
    rw->close = freeOnClose;
    rw->hidden.unknown.data1 = &png;
    // The 1 makes SDL_image close the stream, which runs freeOnClose(); freeing rw here as well
    // would free it twice.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        error = IMG_GetError();
        png.clear();
        return false;
    }
    return true;
}

}  // namespace lv
