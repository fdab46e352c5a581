#pragma once
// One process at a time per save folder: an flock'ed lock file in it. The kernel lets go of the
// lock however the process ends, a crash or a kill included, so a lock file left behind never
// locks anyone out.
#include <string>

namespace lv {

class FolderLock {
public:
    enum class State { Held, HeldElsewhere, Failed };

    // Opens `<dir>/<fileName>`, making it when missing, and takes the lock without waiting.
    FolderLock(const std::string& dir, const std::string& fileName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    int errorCode() const { return error_; }  // the errno of a failure, else 0
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    State state_ = State::Failed;
    int error_ = 0;
};

}  // namespace lv
