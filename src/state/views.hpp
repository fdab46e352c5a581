#pragma once
// The eight views of the house: frame of the main object, label, view clip and hotspot range.
#include <array>
#include <string_view>

namespace lv {

struct ViewInfo {
    int frame;               // frame of the main game object
    std::string_view label;  // "main", "f1".."f7"
    int index;               // k of view clip Clip<k> and arming routine Bg<k>_Fun
    int firstHotspot, lastHotspot;
    std::string_view name;   // what a player calls it: "the hall"
};

inline constexpr std::array<ViewInfo, 8> kViews{{
    {4, "main", 1, 1, 5, "the hall"},
    {5, "f1", 2, 6, 10, "the entrance"},
    {6, "f2", 3, 11, 14, "the sitting room"},
    {7, "f3", 4, 15, 17, "the study"},
    {8, "f4", 5, 18, 20, "the landing"},
    {9, "f5", 6, 21, 25, "the teal room"},
    {10, "f6", 7, 26, 28, "the pink room"},
    {11, "f7", 8, 29, 33, "the olive room"},
}};

inline constexpr int kFirstViewFrame = 4, kLastViewFrame = 11, kEscapeFrame = 12;
// The main object's other screens, by the art's labels ("instrcutionpage" is the art's spelling).
inline constexpr const char* kTitleScreen = "playpage";
inline constexpr const char* kInstructionsScreen = "instrcutionpage";
inline constexpr const char* kEscapeScreen = "finalpages";
inline constexpr int kHotspots = 33;
inline constexpr int kItems = 41;

// The view shown on a frame of the main object, or null.
inline const ViewInfo* viewAtFrame(int frame) {
    for (const ViewInfo& v : kViews)
        if (v.frame == frame) return &v;
    return nullptr;
}

// Hotspot 3 is used where it stands; it never opens as a close-up.
inline bool opensAsCloseUp(const ViewInfo& view, int hotspot) {
    return hotspot >= view.firstHotspot && hotspot <= view.lastHotspot && !(view.index == 1 && hotspot == 3);
}

inline const ViewInfo* viewOfHotspot(int n) {
    for (const ViewInfo& v : kViews)
        if (n >= v.firstHotspot && n <= v.lastHotspot) return &v;
    return nullptr;
}

}  // namespace lv
