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
//
// A store that must not write (`noWritesBecause`: another process holds the folder, or it cannot
// be written) only reads: it removes and moves nothing and every write fails. A file it could not
// use and could not move aside is never written over either, for as long as the store lives.
class FileStore : public MemoryStore {
public:
    // afterWrite runs after every change to the folder (a save, a file kept aside).
    FileStore(const std::string& dir, const std::string& name, std::function<void()> afterWrite = {},
              std::optional<std::string> noWritesBecause = std::nullopt);
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    bool flush() override;
    bool clear() override;
    bool setAside(const std::string& why) override;

    const std::string& path() const { return path_; }
    const std::optional<std::string>& openProblem() const { return openProblem_; }
    // The first reason, in a player's words, why what the game saves does not last this run: writes
    // refused or failed. It stays once set, even when a later write works.
    const std::optional<std::string>& saveProblem() const { return saveProblem_; }
    // Called once, with that reason, when it is first known (at once if it is known already).
    void setProblemListener(std::function<void(const std::string&)> listener);

private:
    void removeLeftovers();
    void refuseWrites(std::string reason);
    void reportProblem(const std::string& reason);

    std::string path_;
    std::function<void()> afterWrite_;
    std::optional<std::string> openProblem_;
    std::optional<std::string> noWritesBecause_;
    std::optional<std::string> saveProblem_;
    std::function<void(const std::string&)> problemListener_;
};

}  // namespace lv
