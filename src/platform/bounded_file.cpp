#include "platform/bounded_file.hpp"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lv {
namespace {

std::string tooLarge(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Reads until the end of the file but never more than `maxBytes + 1`, so a file that grew after
// fstat is still caught. `expected` (the size fstat gave) only sizes the first read.
bool readUpTo(int fd, std::size_t expected, std::size_t maxBytes, std::string& text, std::string& problem) {
    text.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == text.size()) {
            if (used > maxBytes) break;
            text.resize(std::min(used * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            problem = "cannot be read: " + std::system_category().message(errno);
            return false;
        }
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) {
        problem = tooLarge(maxBytes);
        return false;
    }
    text.resize(used);
    return true;
}

}  // namespace

ReadResult readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem) {
    text.clear();
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        problem = "cannot be opened: " + std::system_category().message(errno);
        return ReadResult::Failed;
    }
    struct stat info {};
    bool read = false;
    if (::fstat(fd, &info) != 0)
        problem = "cannot be examined: " + std::system_category().message(errno);
    else if (S_ISDIR(info.st_mode))
        problem = "a folder, not a file";
    else if (!S_ISREG(info.st_mode))
        problem = "not a regular file";
    else if (static_cast<std::size_t>(info.st_size) > maxBytes)
        problem = tooLarge(maxBytes);
    else
        read = readUpTo(fd, static_cast<std::size_t>(info.st_size), maxBytes, text, problem);
    ::close(fd);
    if (!read) text.clear();
    return read ? ReadResult::Read : ReadResult::Failed;
}

}  // namespace lv
