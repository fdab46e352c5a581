/*
 * Carries one descriptor through open, write and close, and keeps the errno of the first failure
 * for the message.
 */
#include "platform/whole_file.hpp"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/write_all.hpp"

namespace lv {

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        *error = "cannot write " + path + ": " + std::system_category().message(errno);
        return false;
    }
    struct stat info {};
    // Asked while the descriptor is open: a failed write to a device such as /dev/full must not
    // unlink its node.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bool written = writeAll(fd, bytes);
    // Saved now because close and unlink may overwrite errno.
    int err = errno;
    // A network or quota-limited disk may only report the lost bytes here.
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    if (written) return true;
    if (regular) ::unlink(path.c_str());
    *error = "cannot write " + path + ": " + std::system_category().message(err);
    return false;
}

}  // namespace lv
