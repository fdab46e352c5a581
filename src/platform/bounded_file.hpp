#pragma once
// Reading a small file from outside (a save, the settings) without trusting what sits at the path:
// a FIFO, a device or a huge file is refused instead of blocking start-up or filling memory.
#include <cstddef>
#include <string>

namespace lv {

enum class ReadResult { Read, Missing, Failed };

// Reads the whole of the regular file at `path` into `text` when it holds at most `maxBytes`.
// Missing when nothing is at the path; Failed with `problem` saying why ("not a regular file",
// "larger than N bytes", ...), in which case `text` is left empty.
ReadResult readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem);

}  // namespace lv
