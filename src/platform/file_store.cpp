/*
 * Backs an in-memory store with one JSON file. Construction removes leftover temp files, reads the
 * file and fills the entries; flush() later replaces the whole file with the serialized entries.
 * noWritesBecause_ is the gate that flush() and setAside() check before touching the disk, and
 * once set it is not lifted. saveProblem_ keeps the first reason reported, for a listener that may
 * be attached later.
 */
#include "platform/file_store.hpp"

#include <SDL.h>

#include <chrono>

#include "engine/store_format.hpp"
#include "platform/atomic_file.hpp"
#include "platform/bounded_file.hpp"
#include "platform/save_failure.hpp"

#include <sys/stat.h>

namespace lv {
namespace {

std::string joinPath(const std::string& dir, const std::string& file) {
    if (dir.empty()) return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

// A file the game refused stays the player's: when it cannot be moved out of the way, nothing is
// written over it.
constexpr const char* kCannotMoveAside = "an unusable saved game could not be moved aside";

// lstat does not follow links, so a dangling link still counts as something to protect.
bool somethingAt(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// With why "bad" at second 1000 this gives ".bad-1000". A second file set aside within that second
// gets "-2" added by moveAside.
std::string asideSuffix(const std::string& why) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "." + why + "-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

FileStore::FileStore(const std::string& dir, const std::string& name, std::function<void()> afterWrite,
                     std::optional<std::string> noWritesBecause)
    : path_(joinPath(dir, name + ".json")), afterWrite_(std::move(afterWrite)),
      noWritesBecause_(std::move(noWritesBecause)) {
    // The temp files of a store that may not write could be another process's writes under way.
    if (noWritesBecause_)
        reportProblem(*noWritesBecause_);
    else
        removeLeftovers();
    std::string text;
    std::string problem;
    // A missing file is a normal first start and leaves no problem behind. A file that cannot be
    // read and one that cannot be parsed both go on to the move below.
    switch (readBoundedFile(path_, kMaxStoreBytes, text, problem)) {
    case ReadResult::Missing: return;
    case ReadResult::Read: {
        StoreContents contents;
        const auto invalid = parseStore(text, contents);
        if (!invalid) {
            // Entries are copied in only after the whole text has parsed, so a damaged file never
            // leaves the store half filled.
            for (auto& [key, value] : contents.entries) set(key, std::move(value));
            if (contents.meta) setMeta(std::move(contents.meta->format), contents.meta->version);
            return;
        }
        problem = *invalid;
        break;
    }
    case ReadResult::Failed: break;
    }

    std::string report = path_ + ": " + problem;
    std::string movedTo;
    std::string moveError;
    if (noWritesBecause_) {
        report += "; not moved aside (" + *noWritesBecause_ + ")";
    } else if (moveAside(path_, asideSuffix("bad"), &movedTo, &moveError)) {
        report += "; moved to " + movedTo;
    } else {
        report += "; could not move it aside (" + moveError + ")";
        // If the path turns out to be empty there is nothing to protect, and writing stays
        // allowed.
        if (somethingAt(path_)) refuseWrites(kCannotMoveAside);
    }
    SDL_Log("Store: %s; starting empty", report.c_str());
    openProblem_ = std::move(report);
}

bool FileStore::flush() {
    // The reason is not reported again here, because it was reported when the gate was set.
    if (noWritesBecause_) {
        SDL_Log("Store: %s not saved: %s", path_.c_str(), noWritesBecause_->c_str());
        return false;
    }
    std::string error;
    int errorCode = 0;
    if (writeFileAtomically(path_, serialized(), &error, &errorCode)) {
        if (afterWrite_) afterWrite_();
        return true;
    }
    // A failed write never touches what is already there, but there may be nothing there at all.
    struct stat info {};
    // Decides only the wording of the log line. A folder or a link at the path does not count as a
    // save.
    const bool saveOnDisk = ::lstat(path_.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    SDL_Log("Store: could not save %s: %s; %s", path_.c_str(), error.c_str(),
            saveOnDisk ? "the last save written there is still in place" : "there is no save on disk at all");
    // The gate stays open after a failed write, so the next flush() tries again.
    reportProblem(saveFailureReason(errorCode));
    return false;
}

// True only when the file was moved. The entries in memory are forgotten in each of the three
// outcomes.
bool FileStore::setAside(const std::string& why) {
    if (noWritesBecause_) {
        forget();
        SDL_Log("Store: %s left where it is: %s", path_.c_str(), noWritesBecause_->c_str());
        return false;
    }
    // The file moves first and nothing is written: what is kept aside is exactly what was read.
    std::string movedTo, error;
    const bool moved = moveAside(path_, asideSuffix(why), &movedTo, &error);
    forget();
    if (moved) {
        if (afterWrite_) afterWrite_();
        SDL_Log("Store: %s kept aside as %s", path_.c_str(), movedTo.c_str());
        return true;
    }
    SDL_Log("Store: could not keep %s aside: %s", path_.c_str(), error.c_str());
    // Without this the next flush() would rename its new file over the one that could not be
    // moved.
    if (somethingAt(path_)) refuseWrites(kCannotMoveAside);
    return false;
}

void FileStore::setProblemListener(std::function<void(const std::string&)> listener) {
    problemListener_ = std::move(listener);
    // Catches up on a problem found before the listener existed, such as one met in the
    // constructor.
    if (saveProblem_ && problemListener_) problemListener_(*saveProblem_);
}

void FileStore::refuseWrites(std::string reason) {
    SDL_Log("Store: nothing more is written to %s this run: %s", path_.c_str(), reason.c_str());
    // Must come before the move on the next line, which empties reason. If an earlier problem is
    // already recorded, the gate still closes but the listener is not told this second reason.
    reportProblem(reason);
    noWritesBecause_ = std::move(reason);
}

void FileStore::reportProblem(const std::string& reason) {
    if (saveProblem_) return;
    // Recorded before the listener runs, so a report made from inside the listener returns at
    // once.
    saveProblem_ = reason;
    if (problemListener_) problemListener_(reason);
}

void FileStore::removeLeftovers() {
    std::string error;
    // Both results can be set at once: the removal goes on past a file it cannot delete and names
    // the first such file.
    const int removed = removeAbandonedTemps(path_, &error);
    if (removed > 0) SDL_Log("Store: removed %d unfinished temp file(s) of %s", removed, path_.c_str());
    if (!error.empty()) SDL_Log("Store: could not remove the unfinished temp files of %s: %s", path_.c_str(), error.c_str());
}

bool FileStore::clear() {
    // The base version is named because a plain clear() would call itself. The flush then writes
    // an emptied store instead of deleting the file; when it fails, memory is cleared but the old
    // save remains.
    MemoryStore::clear();
    return flush();
}

}  // namespace lv
