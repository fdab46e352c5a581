#include "puzzles/framework/catalogue.hpp"

#include "puzzles/framework/catalogue_boxes.hpp"
#include "puzzles/framework/catalogue_hotspots.hpp"

namespace lv::catalogue {

namespace {

// Writes the flag entry when the condition holds, and reports done only if the entry now reads
// "true": an entry beyond the array is never claimed as written.
bool markIfHolds(const Condition& condition, const MyVar& record, FlagArr& arr, int index) {
    if (!holds(condition, record)) return false;
    MyVar::setFlag(arr, index, true);
    return MyVar::isTrue(arr, index);
}

bool namesBox(const Hotspot& h, int box) {
    for (const Fact& f : h.done)
        if (boxNamed(f) == box) return true;
    return false;
}

}  // namespace

bool completeHotspotIfDone(int number, MyVar& record) {
    const Hotspot* h = hotspot(number);
    return h && markIfHolds(h->done, record, record.FrmArr, number);
}

bool finishBoxIfDone(int number, MyVar& record) {
    const Box* b = box(number);
    if (!b || !markIfHolds(b->finished, record, record.BoxOpenArr, number)) return false;
    for (const Hotspot& h : hotspots())
        if (namesBox(h, number)) completeHotspotIfDone(h.number, record);
    return true;
}

}  // namespace lv::catalogue
