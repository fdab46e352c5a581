#include "platform/folder_lock.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lv {

FolderLock::FolderLock(const std::string& dir, const std::string& fileName)
    : path_(dir.empty() || dir.back() == '/' ? dir + fileName : dir + "/" + fileName) {
    // Close-on-exec: a page opener started by the game must not keep the folder locked after it.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    error_ = errno;
    if (error_ == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        error_ = 0;
    }
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace lv
