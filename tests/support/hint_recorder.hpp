#pragma once
// Keeps the newest list of pictures the stage was told are coming.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/stage.hpp"

namespace lv::test {

struct HintRecorder : PictureHints {
    std::vector<std::string> last;
    void drawnSoon(const std::vector<std::string>& pictures) override { last = pictures; }
    bool has(const std::string& p) const { return std::find(last.begin(), last.end(), p) != last.end(); }
};

}  // namespace lv::test
