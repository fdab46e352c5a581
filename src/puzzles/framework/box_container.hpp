#pragma once
// A container close-up holds boxes that open into close-ups of their own; a box asks it to close
// the box again.

namespace lv {

class BoxContainer {
public:
    virtual ~BoxContainer() = default;
    // The current box goes back to its small picture and the boxes are armed again.
    virtual void setFun() = 0;
};

}  // namespace lv
