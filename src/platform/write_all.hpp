#pragma once
// Writes every byte to an open file, through short writes and interrupted ones.
#include <string_view>

namespace lv {

// False with errno set when a write fails (EIO for one that writes nothing).
bool writeAll(int fd, std::string_view bytes);

}  // namespace lv
