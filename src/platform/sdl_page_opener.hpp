#pragma once
// Opens pages in the system browser.
#include "engine/page_opener.hpp"

namespace lv {

// Hands the address to the system browser.
class SdlPageOpener final : public PageOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace lv
