/*
 * Turns styled text into a box in design units or into pixels. Both measure() and rasterize() take
 * a font from font(), let layout() split and size the lines in pixels, and have place() convert
 * the result to design units, so boxes and drawing follow the same arithmetic. Opened fonts stay
 * in fonts_ for the renderer's life. Without a usable font, measure() still estimates a box while
 * rasterize() returns an empty image.
 */
#include "platform/text_renderer.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

namespace lv {
namespace {

int pixelSize(const TextStyle& style, double pxPerUnit) {
    // Fonts open at whole pixel sizes: 12.4 units at 1.5 pixels each is 18.6, so 19. Tiny text
    // still gets size 1.
    return std::max(1, static_cast<int>(std::lround(style.size * pxPerUnit)));
}

}  // namespace

TextRenderer::TextRenderer() : TextRenderer(Fonts{}) {}

TextRenderer::TextRenderer(Fonts fonts) : files_(std::move(fonts)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) SDL_Log("SDL_ttf would not start, text is not drawn: %s", TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit(); the null entries stand for files that failed to
    // open.
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
    if (ready_) TTF_Quit();
}

TTF_Font* TextRenderer::font(const std::string& style, int size) const {
    auto key = std::make_pair(style, size);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* opened = nullptr;
    if (ready_) {
        const std::string& file = style == "title" ? files_.title : files_.body;
        opened = TTF_OpenFont(file.c_str(), size);
        if (!opened && reported_.insert(file).second)
            SDL_Log("font %s would not open, its text is not drawn: %s", file.c_str(), TTF_GetError());
    }
    // A failure is stored as null too, so the file is not tried again for this style and size.
    // reported_ goes by file, so further sizes of it stay silent.
    fonts_.emplace(key, opened);
    return opened;
}

bool TextRenderer::layout(const std::string& text, TTF_Font* f, Layout* out) const {
    out->lines.clear();
    out->width = 0;
    out->lineSkip = TTF_FontLineSkip(f);
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        // Empty lines are kept with width 0: "a\n\nb" gives three lines, and a trailing newline
        // adds an empty last one.
        Line line{text.substr(start, end == std::string::npos ? std::string::npos : end - start), 0};
        if (!line.text.empty() && TTF_SizeUTF8(f, line.text.c_str(), &line.width, nullptr) != 0) {
            SDL_Log("cannot measure text \"%s\": %s", line.text.c_str(), TTF_GetError());
            return false;
        }
        out->width = std::max(out->width, line.width);
        out->lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The last line counts its full height, the others their skip: height 20, skip 24 and three
    // lines give 20 + 2 * 24 = 68.
    out->height = TTF_FontHeight(f) + (static_cast<int>(out->lines.size()) - 1) * out->lineSkip;
    return true;
}

Rect TextRenderer::place(const Layout& layout, const TextStyle& style, double pxPerUnit) {
    double w = layout.width / pxPerUnit, h = layout.height / pxPerUnit;
    double box = style.width > 0 ? style.width : w;
    // A block 120 pixels wide at 2 pixels per unit is 60 units; centred in a width of 200 it
    // starts at 70. Without a style width the box is the text itself, so x is 0.
    double x = style.align == "center" ? (box - w) / 2 : style.align == "right" ? box - w : 0;
    return {x, 0, w, h};
}

Rect TextRenderer::measure(const std::string& text, const TextStyle& style) const {
    Layout lines;
    TTF_Font* f = font(style.font, pixelSize(style, 1));
    if (f && layout(text, f, &lines)) return place(lines, style, 1);
    // No font: keep layouts and hit boxes roughly right even though nothing is drawn.
    lines.width = static_cast<int>(style.size * 0.55 * static_cast<double>(text.size()));
    // The estimate counts bytes and assumes one line: size 20 with ten bytes gives 110 by 25.
    lines.height = static_cast<int>(style.size * 1.25);
    return place(lines, style, 1);
}

TextImage TextRenderer::rasterize(const std::string& text, const TextStyle& style, double pxPerUnit) const {
    TextImage image;
    TTF_Font* f = font(style.font, pixelSize(style, pxPerUnit));
    Layout lines;
    if (!f || !layout(text, f, &lines) || lines.width <= 0) return image;
    image.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, lines.width, lines.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image.pixels) {
        SDL_Log("cannot make a surface for text: %s", SDL_GetError());
        return image;
    }
    SDL_FillRect(image.pixels.get(), nullptr, 0);
    const SDL_Color color{static_cast<Uint8>(style.color >> 16 & 0xff), static_cast<Uint8>(style.color >> 8 & 0xff),
                          static_cast<Uint8>(style.color & 0xff), 255};
    int y = 0;
    for (const Line& line : lines.lines) {
        if (!line.text.empty()) {
            SurfacePtr glyphs{TTF_RenderUTF8_Blended(f, line.text.c_str(), color)};
            if (!glyphs) {
                SDL_Log("cannot draw text \"%s\": %s", line.text.c_str(), TTF_GetError());
                return {};
            }
            // Aligns this line within the widest one, in pixels; place() then aligns the whole
            // block within style.width, and the two offsets add up.
            int x = style.align == "center" ? (lines.width - line.width) / 2
                    : style.align == "right" ? lines.width - line.width
                                             : 0;
            SDL_Rect at{x, y, glyphs->w, glyphs->h};
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);  // copy coverage as it is
            SDL_BlitSurface(glyphs.get(), nullptr, image.pixels.get(), &at);
        }
        y += lines.lineSkip;
    }
    image.local = place(lines, style, pxPerUnit);
    return image;
}

}  // namespace lv
