#pragma once
// Replacing a file so that a crash or a full disk never leaves a half-written save behind.
#include <string>
#include <string_view>

namespace lv {

// Writes `bytes` to a unique temp file beside `path`, syncs it, renames it over `path` and
// syncs the folder. On failure the temp file is removed, whatever was at `path` stays as it
// was, `error` (if given) says what failed, `errorCode` (if given) holds its errno, and false is
// returned.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         int* errorCode = nullptr);

// Removes the temp files writeFileAtomically(path, ...) leaves when the process dies mid-write:
// regular files named `<path>.tmp-` and six letters or digits, nothing else in the folder.
// Returns how many went; `error` (if given) names the first one that could not be removed.
int removeAbandonedTemps(const std::string& path, std::string* error);

// Renames `path` to `path + suffix` (or `path + suffix + "-2"`, "-3", ... when that name is
// taken) so nothing already set aside is overwritten. The folder is not synced here: the next
// atomic write into it does that. Fills `newPath` on success, `error` on failure.
bool moveAside(const std::string& path, const std::string& suffix, std::string* newPath,
               std::string* error = nullptr);

}  // namespace lv
