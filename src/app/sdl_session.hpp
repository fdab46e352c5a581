#pragma once
// Starts and stops the SDL libraries the game uses, for as long as the object lives.
#include <string>

namespace lv {

// True when SDL's video driver shows nothing (it fell back on one without a screen) and it is not
// the one asked for by name (`requested`, SDL_VIDEODRIVER's value or null).
bool showsNoDisplay(const char* driver, const char* requested);

class SdlSession {
public:
    // video: a window will be opened ("no display found" fails it); audio: the mixer may open a device.
    bool start(bool video, bool audio, std::string* error);
    ~SdlSession();

private:
    bool started_ = false;
    bool image_ = false;
    bool ttf_ = false;
};

}  // namespace lv
