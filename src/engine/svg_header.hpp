#pragma once
// A picture's placement data from its SVG text: the root element's viewBox, width and height.
// The rest of the file is librsvg's to draw; it only has to be well-formed XML.
#include <optional>
#include <string>
#include <vector>

#include "engine/symbol.hpp"

namespace lv {

// The picture `name` whose SVG source is `text`, or nothing with every problem in reasons.
std::optional<PictureInfo> readSvgHeader(const std::string& name, const std::string& text,
                                         std::vector<std::string>& reasons);

}  // namespace lv
