// Items leaving the bar when they are used, and the two places that take whichever of several
// items is selected.
#include "engine/clip_path.hpp"
#include "state/content_targets.hpp"
#include "inventory/inventory.hpp"
#include "inventory/item_icon.hpp"
#include "state/ads_fields.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

constexpr Point kUsedUp{1500, 1000};

// The content clip of an open close-up, when the main object shows `view` and `hotspot` is open
// on a content clip standing at `label`.
Clip* openContent(Clip& main, const char* view, const std::string& path, const char* label) {
    if (main.currentLabel() != view) return nullptr;
    std::string hotspot = path.substr(0, path.find('/', path.find('/') + 1));
    Clip* hs = findClip(&main, hotspot);
    Clip* content = findClip(&main, path);
    if (!hs || hs->currentFrame() != 2 || !content || content->currentLabel() != label) return nullptr;
    return content;
}

}  // namespace

void Inventory::coomonremo() {
    host_.playSound("Button");
    Clip* used = anothermov_.lock().get();
    if (used) used->gotoAndStop(1);
    RemFun();
    if (Clip* called = layer("called")) called->setX(-500);
    if (!used) return;
    removeFromOrder(itemOf(used));
    used->setPosition(kUsedUp.x, kUsedUp.y);
    funloop();
    host_.progressChanged();
}

void Inventory::takeAway(int n) {
    RemFun();
    if (Clip* i = icon(n)) i->setPosition(kUsedUp.x, kUsedUp.y);
    removeFromOrder(n);
    funloop();
    host_.progressChanged();
}

// Which of a matching place's candidates (indices 1..) is the selected current icon: it is
// recorded as matched and its index returned; 0 when none is.
int Inventory::matchSelected(const ItemTable& candidates, int& matchedItem, FlagArr& matched) {
    Clip* current = anothermov_.lock().get();
    if (!current || current->currentFrame() != 2) return 0;
    for (std::size_t k = 1; k < candidates.size(); ++k) {
        if (itemOf(current) != candidates[k]) continue;
        matchedItem = candidates[k];
        MyVar::setFlag(matched, static_cast<int>(k), true);
        host_.progressChanged();
        return static_cast<int>(k);
    }
    return 0;
}

// The diamond holder inside box 2 of hotspot 1 takes any of the four diamonds.
bool Inventory::DiamondHitChkFun() {
    auto* holder = dynamic_cast<DiamondHolder*>(openContent(host_.mainClip(), "main", "Clip1/mv1/dd/box2", "a2"));
    if (!holder || !matchSelected(host_.record().DiamondArr, host_.record().DiamondCount, host_.record().DiamondHitArr))
        return false;
    holder->DiamondHittedFun();
    return true;
}

// The strip frame of the exit door takes any of the five paper strips.
bool Inventory::PaperHitChkFun() {
    auto* frame = dynamic_cast<PaperStripFrame*>(openContent(host_.mainClip(), "f1", "Clip2/mv10/box1", "a4"));
    if (!frame || !matchSelected(host_.record().PaperArr, host_.record().PaperCount, host_.record().PaperHitArr))
        return false;
    frame->PaperHittedFun();
    return true;
}

}  // namespace lv
