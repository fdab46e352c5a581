#pragma once
// The addresses the game may hand to the desktop's opener. The opener picks a program by what the
// address names, so only web pages and existing local HTML files pass: a script or a program named
// here would be run.
#include <optional>
#include <string>

namespace lv {

// The address a page setting names, ready to open, or nothing:
// - `http://` or `https://` with a host (letters, digits, '-', '.'), an optional port and no
//   user part, as it is;
// - `file:///PATH` or an absolute `/PATH` naming an existing regular `.html`/`.htm` file (after
//   symbolic links), with no query or fragment, as a `file://` address.
std::optional<std::string> openableAddress(const std::string& setting);

}  // namespace lv
