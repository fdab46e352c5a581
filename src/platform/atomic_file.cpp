#include "platform/atomic_file.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/write_all.hpp"

namespace lv {
namespace {

// A temp file is `<path>.tmp-XXXXXX`; mkstemp turns each X into a letter or a digit.
constexpr std::string_view kTempMark = ".tmp-";
// mkstemp needs the name to end in six X characters; isTempOf() takes its expected length from
// here as well.
constexpr std::string_view kTempUnique = "XXXXXX";

// Plain ranges keep the answer independent of the locale.
bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// For the base "save.json", "save.json.tmp-a1B2c3" matches with 9 + 5 + 6 = 20 characters, while a
// name one character shorter is refused.
bool isTempOf(std::string_view name, std::string_view base) {
    // The exact length is checked first, which also keeps every substr below within the name.
    if (name.size() != base.size() + kTempMark.size() + kTempUnique.size()) return false;
    if (name.substr(0, base.size()) != base || name.substr(base.size(), kTempMark.size()) != kTempMark) return false;
    for (const char c : name.substr(base.size() + kTempMark.size()))
        if (!isLetterOrDigit(c)) return false;
    return true;
}

// Returns false in every case, so a caller can report and return in one statement.
bool fail(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + std::system_category().message(err);
    return false;
}

// "a/b/save.json" gives "a/b", "/save.json" gives "/", and a bare "save.json" gives ".", the
// current folder.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The error code of a step that failed, with what failed in `error`.
int failedWith(std::string* error, const std::string& what, int err) {
    fail(error, what, err);
    return err;
}

// Makes a rename inside `folder` survive a power cut; 0, or the error code.
int syncFolder(const std::string& folder, std::string* error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failedWith(error, "open folder " + folder, errno);
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; the file itself is already on disk.
    if (!synced && err != EINVAL && err != ENOTSUP) return failedWith(error, "sync folder " + folder, err);
    return 0;
}

// writeFileAtomically's steps; 0, or the error code of the one that failed.
int replaceFile(const std::string& path, std::string_view bytes, std::string* error) {
    std::string temp = path;
    temp.append(kTempMark).append(kTempUnique);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failedWith(error, "create " + temp, errno);

    const auto discard = [&](const std::string& what, int err, bool closeFirst) {
        if (closeFirst) ::close(fd);
        ::unlink(temp.c_str());
        return failedWith(error, what, err);
    };
    if (!writeAll(fd, bytes)) return discard("write " + temp, errno, true);
    if (::fsync(fd) != 0) return discard("sync " + temp, errno, true);
    if (::close(fd) != 0) return discard("close " + temp, errno, false);
    if (::rename(temp.c_str(), path.c_str()) != 0) return discard("rename " + temp + " to " + path, errno, false);
    return syncFolder(folderOf(path), error);
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error, int* errorCode) {
    const int code = replaceFile(path, bytes, error);
    if (errorCode) *errorCode = code;
    return code == 0;
}

int removeAbandonedTemps(const std::string& path, std::string* error) {
    const std::string folder = folderOf(path);
    const std::string base = nameOf(path);
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) {
        // No folder yet means nothing was ever written into it.
        if (errno != ENOENT) fail(error, "list folder " + folder, errno);
        return 0;
    }
    int removed = 0;
    bool failed = false;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTempOf(entry->d_name, base)) continue;
        struct stat info {};
        // Not followed: a link or a folder of that name is someone else's and stays.
        if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Works relative to the folder opened above, so the entry is removed from the same folder
        // that was listed.
        if (::unlinkat(::dirfd(entries), entry->d_name, 0) == 0) {
            ++removed;
        } else if (!failed) {
            // Only the first failure is reported; the loop goes on to the remaining files.
            failed = true;
            fail(error, "remove " + folder + "/" + entry->d_name, errno);
        }
    }
    ::closedir(entries);
    return removed;
}

// With the suffix ".bad-100", "save.json" tries "save.json.bad-100", then "save.json.bad-100-2",
// up to "-1000".
bool moveAside(const std::string& path, const std::string& suffix, std::string* newPath,
               std::string* error) {
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        std::string candidate = path + suffix;
        if (attempt > 1) candidate.append("-").append(std::to_string(attempt));
        struct stat info {};
        // lstat does not follow links, so even a dangling link counts as a taken name.
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        if (errno != ENOENT) return fail(error, "look up " + candidate, errno);
        if (::rename(path.c_str(), candidate.c_str()) != 0) return fail(error, "rename " + path + " to " + candidate, errno);
        if (newPath) *newPath = candidate;
        return true;
    }
    // No system call failed here; EEXIST says that every candidate name was taken.
    return fail(error, "set aside " + path, EEXIST);
}

}  // namespace lv
