#pragma once
// Writing a file a person asked for (a picture, a state dump) in one go, so that a full disk or a
// device that refuses the bytes is reported instead of leaving a cut-short file that looks written.
#include <string>
#include <string_view>

namespace lv {

// Creates or truncates `path` and writes all of `bytes` to it. On any failure of the open, a write
// or the close, a regular file left at `path` is removed, `error` says what failed, and false is
// returned.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace lv
