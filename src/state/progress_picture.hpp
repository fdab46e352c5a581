#pragma once
// A picture in a view that follows the progress record (a door ajar, a nut off, an item gone). The
// rooms ask every one in the view to show the record again as the view is entered and as any of
// its close-ups closes, so none keeps an older look whichever way the player came back. It lives
// here, below both the rooms and the puzzles, so neither has to see the other.
namespace lv {

class ProgressPicture {
public:
    virtual ~ProgressPicture() = default;
    // Shows the record in the view; does nothing while its close-up is open.
    virtual void showProgress() = 0;
};

}  // namespace lv
