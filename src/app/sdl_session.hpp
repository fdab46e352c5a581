#pragma once
// Starts and stops the SDL libraries the game uses, for as long as the object lives.
#include <string>

namespace lv {

class SdlSession {
public:
    // video: a window will be opened; audio: the mixer may open a device.
    bool start(bool video, bool audio, std::string* error);
    ~SdlSession();

private:
    bool started_ = false;
    bool image_ = false;
    bool ttf_ = false;
};

}  // namespace lv
