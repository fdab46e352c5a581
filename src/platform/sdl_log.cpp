/*
 * Forwards lines to SDL as "%s" arguments, so percent signs stay literal.
 */
#include "platform/sdl_log.hpp"

#include <SDL.h>

namespace lv {

void SdlLog::info(const std::string& line) { SDL_Log("%s", line.c_str()); }

void SdlLog::debug(const std::string& line) { SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str()); }

}  // namespace lv
