#pragma once
// The store on disk: one JSON file, written atomically.
#include <functional>
#include <optional>
#include <string>

#include "engine/store.hpp"

namespace lv {

// A store kept in one JSON file, `<dir>/<name>.json`. A file that cannot be used is moved
// aside to `<name>.json.bad-<unix time>` and the store opens empty, so a damaged save never
// stops the game from starting; openProblem() tells the game it happened. Opening also removes
// the temp files a write cut short by a crash left beside the file.
class FileStore : public MemoryStore {
public:
    // afterWrite runs after every change to the folder (a save, a file kept aside).
    FileStore(const std::string& dir, const std::string& name, std::function<void()> afterWrite = {});
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    bool flush() override;
    bool clear() override;
    bool setAside(const std::string& why) override;

    const std::string& path() const { return path_; }
    const std::optional<std::string>& openProblem() const { return openProblem_; }

private:
    void removeLeftovers();

    std::string path_;
    std::function<void()> afterWrite_;
    std::optional<std::string> openProblem_;
};

}  // namespace lv
