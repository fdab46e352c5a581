#pragma once
// Timeline data of one symbol: what the art library loads and the clip tree builds from.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lv {

// Where a picture's pixels sit relative to its registration point, in design units.
struct PictureInfo {
    std::string name;
    double originX = 0;  // viewBox min-x: the picture's top-left relative to the registration point
    double originY = 0;
    double width = 0;
    double height = 0;
};

struct TextStyle {
    std::string font = "body";  // "body" or "title"
    double size = 18;
    unsigned color = 0x2b2118;  // 0xRRGGBB
    std::string align = "left"; // "left", "center", "right"
    double width = 0;           // 0 = as wide as the text
};

// One entry of a symbol's layer list: a child shown on the frames of its span.
struct Placement {
    int firstFrame = 1;
    int lastFrame = 1;
    std::string symbol;   // child symbol (timeline or picture), or empty
    std::string picture;  // a bare picture, when symbol is empty
    std::optional<std::string> text;  // a text field, when symbol and picture are empty
    TextStyle textStyle;
    std::string name;     // instance name, may be empty
    std::string mask;     // instance name of a sibling that masks this child
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;

    bool onFrame(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

struct SymbolDef {
    std::string name;
    int frames = 1;
    std::map<std::string, int> labels;  // label -> frame
    std::vector<Placement> layers;      // bottom to top
};

}  // namespace lv
