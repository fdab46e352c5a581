#pragma once
// The game's log through SDL's, so tools that capture SDL output see it too.
#include "engine/log.hpp"

namespace lv {

class SdlLog final : public Log {
public:
    void info(const std::string& line) override;
    void debug(const std::string& line) override;
};

}  // namespace lv
