#pragma once
// Text with the game's two fonts through SDL_ttf: measured for the tree, rasterized for the screen.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/stage.hpp"
#include "platform/texture_cache.hpp"

typedef struct _TTF_Font TTF_Font;

namespace lv {

struct TextImage {
    SurfacePtr pixels;  // glyphs in the style's colour, coverage in alpha; null when nothing to draw
    Rect local;         // where the pixels go, in design units of the text clip
};

class TextRenderer : public TextMeasure {
public:
    // Font files by style name; a missing file is logged once and its text is not drawn.
    struct Fonts {
        std::string title = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
        std::string body = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
    };

    TextRenderer();
    explicit TextRenderer(Fonts fonts);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Box of the text at 1 output pixel per design unit: lines aligned inside style.width.
    Rect measure(const std::string& text, const TextStyle& style) const override;

    // The text at pxPerUnit output pixels per design unit, so it is drawn 1:1 and stays crisp.
    TextImage rasterize(const std::string& text, const TextStyle& style, double pxPerUnit) const;

private:
    struct Line {
        std::string text;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0, height = 0, lineSkip = 0;
    };

    TTF_Font* font(const std::string& style, int pixelSize) const;
    bool layout(const std::string& text, TTF_Font* font, Layout* out) const;
    static Rect place(const Layout& layout, const TextStyle& style, double pxPerUnit);

    Fonts files_;
    bool ready_ = false;
    // Fonts opened so far, per style and pixel size; null when the file would not open.
    mutable std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    mutable std::set<std::string> reported_;
};

}  // namespace lv
