#pragma once
// A folder so deep that a save in it can still be written but not moved aside: its temp file's
// name fits within the system's longest path, while the longer name a refused file is moved to
// does not. So a failed move aside is tried without relying on permissions, which root ignores.
#include <filesystem>
#include <string>

namespace lv::test {

inline std::string folderTooDeepToSetAside(const std::string& base) {
    // "<dir>/Larkvane.json" of 4082 characters: its ".tmp-XXXXXX" (11 more) fits in the 4095 a
    // path may have, ".bad-<time>" and ".unusable-<time>" (15 and 20 more) do not.
    constexpr std::size_t kDirLength = 4082 - std::string("/Larkvane.json").size();
    std::string dir = base;
    while (dir.size() + 1 + 200 < kDirLength) dir += "/" + std::string(200, 'd');
    dir += "/" + std::string(kDirLength - dir.size() - 1, 'e');
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace lv::test
