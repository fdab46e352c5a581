#pragma once
// A hotspot clip whose overview picture shows what the player has changed in its close-up: its
// child `box`, the opened state, is shown (or moved to its frame 2) once the record says so, with
// the pictures of the items still to be taken inside it. A picture that changes in more than one
// way has further parts beside `box`, each shown once its own condition holds, and item pictures
// standing on it outside any part. The same clip also serves as a progress layer inside a hotspot
// whose behaviour is its own.
#include <vector>

#include "engine/clip.hpp"
#include "puzzles/framework/catalogue_facts.hpp"
#include "state/progress_picture.hpp"

namespace lv {

struct ItemPicture {
    const char* child;             // inside its part
    catalogue::Condition taken;    // hidden once this holds
};

struct OverviewPart {
    const char* child;             // on frame 1, beside `box`
    catalogue::Condition shown;
    std::vector<ItemPicture> items{};
};

struct OverviewPictureMember {
    const char* symbol;
    catalogue::Condition opened;   // the close-up has been opened or unlocked
    bool toFrame2 = false;         // `box` moves to its frame 2 instead of being shown
    std::vector<ItemPicture> items{};
    std::vector<OverviewPart> parts{};
    std::vector<ItemPicture> standing{};  // on frame 1 itself
};

const std::vector<OverviewPictureMember>& overviewPictureMembers();

class OverviewPictureClip : public Clip, public ProgressPicture {
public:
    OverviewPictureClip(const OverviewPictureMember& member, const MyVar& record) : member_(member), record_(record) {}
    // Frame 1 shows the record at every building of the view and every closing of the close-up;
    // the rooms ask again whenever the view is entered or any close-up in it closes.
    void onFrame(int frame) override;
    void showProgress() override;

private:
    const OverviewPictureMember& member_;
    const MyVar& record_;
};

}  // namespace lv
