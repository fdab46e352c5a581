// The pictures a tap may bring on screen next, so the renderer has them ready before the tap.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.hpp"
#include "engine/clip_path.hpp"
#include "engine/frame_pictures.hpp"
#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "rooms/rooms.hpp"
#include "state/my_var.hpp"
#include "state/passages.hpp"

namespace lv {
namespace {

constexpr int kMaxDepth = 16;  // deeper than any close-up nests its content

// The clip of each arrow: an open way is one tap away only while its arrow shows (an arrow that
// waits may not have been hidden yet while its view is being built).
struct ArrowClip {
    Arrow by;
    const char* path;
};
constexpr ArrowClip kArrowClips[] = {{Arrow::Right, "**/Right_btn"},         {Arrow::Left, "**/Left_btn"},
                                     {Arrow::InnerRight, "**/InnerRight_btn"}, {Arrow::InnerLeft, "**/InnerLeft_btn"},
                                     {Arrow::InnerUp, "**/InnerUp_btn"},       {Arrow::InnerDown, "**/InnerDown_btn"}};

// Coming back into a view through its junction opens the junction's close-up by itself, with the
// door the player came through open.
struct OpensOnReturn {
    std::string_view view;
    int hotspot;
    const char* openPart;  // on its second frame
};
constexpr OpensOnReturn kOpensOnReturn[] = {{"main", 5, "door"}};

bool arrowShown(Clip& main, Arrow by) {
    for (const ArrowClip& a : kArrowClips)
        if (a.by == by) return findClip(&main, a.path) != nullptr;
    return false;
}

template <class Add>
void addNextFrames(const SymbolLibrary& library, const Clip& c, int depth, Add& add) {
    if (depth > kMaxDepth) return;
    if (c.symbol() && c.currentFrame() < c.totalFrames())
        add(picturesOnFrame(library, *c.symbol(), c.currentFrame() + 1, c.currentFrame()));
    for (int i = 0; i < c.numChildren(); ++i) addNextFrames(library, *c.childAt(i), depth + 1, add);
}

// What the view on `frame` of the main object shows once the player arrives there from `leaving`.
template <class Add>
void addArrival(const SymbolLibrary& library, const SymbolDef& main, int frame, int leaving, Add& add) {
    add(picturesOnFrame(library, main, frame, leaving));
    const ViewInfo* view = viewAtFrame(frame);
    if (!view) return;
    for (const OpensOnReturn& o : kOpensOnReturn) {
        if (o.view != view->label) continue;
        const SymbolDef* v = placedSymbol(library, main, frame, "Clip" + std::to_string(view->index));
        const SymbolDef* hs = v ? placedSymbol(library, *v, 1, "mv" + std::to_string(o.hotspot)) : nullptr;
        const SymbolDef* part = hs ? placedSymbol(library, *hs, 2, o.openPart) : nullptr;
        if (!part) continue;
        // The part as it stands open, not shut as on its first frame.
        const std::vector<std::string> shut = picturesOnFrame(library, *part, 1);
        std::vector<std::string> closeUp = picturesOnFrame(library, *hs, 2, 1);
        std::erase_if(closeUp, [&](const std::string& p) { return std::find(shut.begin(), shut.end(), p) != shut.end(); });
        add(std::move(closeUp));
        add(picturesOnFrame(library, *part, 2, 1));
    }
}

}  // namespace

void Rooms::hintNearbyPictures(const ViewInfo& view) const {
    Clip& main = host_.mainClip();
    const SymbolLibrary* library = main.library();
    if (!main.stage() || !library || !main.symbol()) return;
    std::vector<std::string> pictures;
    auto add = [&](std::vector<std::string> more) {
        for (std::string& p : more) pictures.push_back(std::move(p));
    };
    // Most wanted first: what an open close-up's boxes, doors and locks show on their next frame,
    // then the views the arrows shown now lead to (a view brings the most pictures), then the
    // view's close-ups, opening on their second frame.
    if (Clip* open = MClip(); open && record_.downPressed) addNextFrames(*library, *open, 0, add);
    for (const Passage& p : viewPassages())
        if (int frame = main.frameOfLabel(p.to);
            p.from == view.label && frame > 0 && wayOpen(p.by, p.from, record_) && arrowShown(main, p.by))
            addArrival(*library, *main.symbol(), frame, main.currentFrame(), add);
    for (int n = view.firstHotspot; n <= view.lastHotspot; ++n)
        if (Clip* h = hotspot(view, n); h && h->symbol() && h->currentFrame() != 2)
            add(picturesOnFrame(*library, *h->symbol(), 2, h->currentFrame()));
    main.stage()->hintPictures(pictures);
}

}  // namespace lv
