// The pictures a tap may bring on screen next, so the renderer has them ready before the tap.
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/frame_pictures.hpp"
#include "engine/stage.hpp"
#include "rooms/rooms.hpp"
#include "state/my_var.hpp"
#include "state/passages.hpp"

namespace lv {
namespace {

constexpr int kMaxDepth = 16;  // deeper than any close-up nests its content

template <class Add>
void addNextFrames(const Clip& c, int depth, Add& add) {
    if (depth > kMaxDepth) return;
    if (c.symbol() && c.currentFrame() < c.totalFrames()) add(c, c.currentFrame() + 1);
    for (int i = 0; i < c.numChildren(); ++i) addNextFrames(*c.childAt(i), depth + 1, add);
}

}  // namespace

void Rooms::hintNearbyPictures(const ViewInfo& view) const {
    Clip& main = host_.mainClip();
    const SymbolLibrary* library = main.library();
    if (!main.stage() || !library || !main.symbol()) return;
    std::vector<std::string> pictures;
    auto add = [&](const Clip& from, int frame) {
        for (std::string& p : picturesOnFrame(*library, *from.symbol(), frame, from.currentFrame()))
            pictures.push_back(std::move(p));
    };
    // Most wanted first: a new view brings the most pictures, then what an open close-up's boxes,
    // doors and locks show on their next frame, then the close-ups, opening on their second frame.
    for (const Passage& p : viewPassages())
        if (p.from == view.label)
            if (int frame = main.frameOfLabel(p.to); frame > 0) add(main, frame);
    if (Clip* open = MClip(); open && record_.downPressed) addNextFrames(*open, 0, add);
    for (int n = view.firstHotspot; n <= view.lastHotspot; ++n)
        if (Clip* h = hotspot(view, n); h && h->symbol() && h->currentFrame() != 2) add(*h, 2);
    main.stage()->hintPictures(pictures);
}

}  // namespace lv
