#pragma once
// Opens a web page (the store page, the developer's site) outside the game.
#include <string>
#include <vector>

namespace lv {

class PageOpener {
public:
    virtual ~PageOpener() = default;
    // False when the system could not open it; the game carries on either way.
    virtual bool open(const std::string& url) = 0;
};

class RecordingPageOpener final : public PageOpener {
public:
    bool open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace lv
