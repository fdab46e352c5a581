#pragma once
// A container close-up holds boxes that open into close-ups of their own; a box asks it to close
// the box again.
#include <functional>

namespace lv {

class Clip;
class PuzzleHost;

class BoxContainer {
public:
    virtual ~BoxContainer() = default;
    // The current box goes back to its small picture and the boxes are armed again.
    virtual void setFun() = 0;
};

// The container that shows this box (the parent of its parent, `dd`), or null.
BoxContainer* containerOf(const Clip& box);
// The box's way back: its container closes it; a box shown on its own goes back to its small picture.
void closeBox(Clip& box);
// Arms the box's own down button Down_btn1, which clicks: `first` ends whatever the box has under
// way, then the box is closed.
void armBoxBackButton(Clip& box, PuzzleHost& host, std::function<void()> first = {});

}  // namespace lv
