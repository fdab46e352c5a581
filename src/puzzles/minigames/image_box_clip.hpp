#pragma once
// Box 6 of the study chest: a door, behind it a fitting that takes the rod and the screw in either
// order, then a picture selector to be stopped on the thirteenth picture; the open box holds a card
// and a paper strip.
#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class ImageBoxClip : public Clip {
public:
    static constexpr int kTargetPicture = 13;
    // The states behind the door, by the art's labels.
    static constexpr const char* kFittingLabel = "a3";
    static constexpr const char* kSelectorLabel = "a4";
    static constexpr const char* kOpenLabel = "a5";

    explicit ImageBoxClip(MinigameHost& host) : host_(host), hold_(host, *this) {}
    void onFrame(int frame) override;

private:
    // The states
    void showSmall();
    void showDoor();
    void showOpen();
    void armBack();

    // The fitting (image_box_fitting.cpp)
    void showFitting();
    void fit();
    void fitted();

    // The picture selector (image_box_selector.cpp)
    void showSelector();
    void nextPicture();
    bool onTarget() const;
    void confirm();

    MinigameHost& host_;
    InputHold hold_;
};

}  // namespace lv
