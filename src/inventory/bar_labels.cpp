// The two notes beside the bar: the name of the item just selected, for a moment, and which page of
// the strip the bar shows.
#include <algorithm>
#include <cmath>

#include "engine/stage.hpp"
#include "inventory/inventory.hpp"

namespace lv {

namespace {

constexpr double kNameShownMs = 2000;
constexpr std::size_t kSlotsPerPage = 5;
// The tag stays level with a slot the strip's window shows (the window spans bar y 56..403).
constexpr double kTagTop = 76, kTagBottom = 383;

std::string pageIndicator(double stripY, std::size_t held) {
    const long page = std::max(1L, std::lround(-stripY / Inventory::kPage) + 1);
    const long filled = static_cast<long>((held + kSlotsPerPage - 1) / kSlotsPerPage);
    return std::to_string(page) + " / " + std::to_string(std::max({page, filled, 1L}));
}

}  // namespace

Clip* Inventory::barPart(const char* name) const {
    Clip* bar = layer("pannals");
    return bar ? bar->child(name) : nullptr;
}

void Inventory::showName(int item) {
    Clip* tag = barPart("nameTag");
    Clip* i = icon(item);
    Clip* strip = content();
    if (!tag || !i || !strip) return;
    if (Clip* label = tag->child("label")) label->setText(host_.itemName(item));
    tag->setY(std::clamp(strip->y() + i->y(), kTagTop, kTagBottom));
    tag->setVisible(true);
    TimerQueue& timers = host_.stage().timers();
    timers.cancel(nameTimer_);
    nameTimer_ = timers.after(kNameShownMs, [tag] { tag->setVisible(false); }, tag);
}

void Inventory::hideName() {
    host_.stage().timers().cancel(nameTimer_);
    if (Clip* tag = barPart("nameTag")) tag->setVisible(false);
}

void Inventory::showPage(double stripY) {
    if (Clip* text = barPart("pageText")) text->setText(pageIndicator(stripY, held_.array.size()));
}

void Inventory::showPage() {
    if (Clip* strip = content()) showPage(strip->y());
}

}  // namespace lv
