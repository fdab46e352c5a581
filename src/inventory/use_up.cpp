// Items leaving the bar when they are used, and the two places that take whichever of several
// items is selected.
#include "engine/clip_path.hpp"
#include "inventory/content_targets.hpp"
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

// The diamond holder inside box 2 of hotspot 1 takes any of the four diamonds.
void Inventory::DiamondHitChkFun() {
    Clip* box = openContent(host_.mainClip(), "main", "Clip1/mv1/dd/box2", "a2");
    auto* holder = dynamic_cast<DiamondHolder*>(box);
    Clip* current = anothermov_.lock().get();
    if (!holder || !current) return;
    for (int k = 1; k < static_cast<int>(MyVar::DiamondArr.size()); ++k) {
        int item = MyVar::DiamondArr[static_cast<std::size_t>(k)];
        if (itemOf(current) != item || current->currentFrame() != 2) continue;
        MyVar::DiamondCount = item;
        MyVar::setFlag(MyVar::DiamondHitArr, k, true);
        host_.progressChanged();
        holder->DiamondHittedFun();
        return;
    }
}

// The strip frame of the exit door takes any of the five paper strips.
void Inventory::PaperHitChkFun() {
    Clip* box = openContent(host_.mainClip(), "f1", "Clip2/mv10/box1", "a4");
    auto* frame = dynamic_cast<PaperStripFrame*>(box);
    Clip* current = anothermov_.lock().get();
    if (!frame || !current) return;
    for (int k = 1; k < static_cast<int>(MyVar::PaperArr.size()); ++k) {
        int item = MyVar::PaperArr[static_cast<std::size_t>(k)];
        if (itemOf(current) != item || current->currentFrame() != 2) continue;
        MyVar::PaperCount = item;
        MyVar::setFlag(MyVar::PaperHitArr, k, true);
        host_.progressChanged();
        frame->PaperHittedFun();
        return;
    }
}

}  // namespace lv
