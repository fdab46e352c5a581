#pragma once
// Diagnostic lines of the game, written wherever the platform keeps its log.
#include <string>

namespace lv {

class Log {
public:
    virtual ~Log() = default;
    virtual void info(const std::string& line) = 0;
    // Details for developers; platforms may leave them out.
    virtual void debug(const std::string& line) = 0;
};

}  // namespace lv
