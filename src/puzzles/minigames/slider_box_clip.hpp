#pragma once
// Box 3 of the teal cabinet: four sockets take the star icons, then four coupled sliders are swiped
// until every slider's mark stands on its target when the finger lifts; the open box holds a note.
#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/slider_box_coupling.hpp"

namespace lv {

class SliderBoxClip : public Clip {
public:
    // The stage's move and release handlers while a slider is held.
    static constexpr const char* kMoveKey = "slider_box.CheckDirection";
    static constexpr const char* kReleaseKey = "slider_box.on_ups";
    static constexpr int kSockets = 4;
    // The states after the sockets, by the art's labels.
    static constexpr const char* kSlidersLabel = "a3";
    static constexpr const char* kOpenLabel = "a4";

    explicit SliderBoxClip(MinigameHost& host) : host_(host), hold_(host, *this) {}
    void onFrame(int frame) override;

private:
    // The states
    void showSmall();
    void showSockets();
    void showSliders();
    void showOpen();
    void armBack();

    // The sockets (slider_box_sockets.cpp)
    void setUpSockets();
    void placeIcon();
    void iconPlaced();

    // The sliders (slider_box_swipe.cpp)
    void armSliders();
    void press(int n);
    void CheckDirection(const PointerEvent& e);
    void on_ups();
    void endDrag();
    bool solved() const;
    void win();
    Clip* slider(int n) const;
    slider_box::Tracks tracks() const;

    MinigameHost& host_;
    InputHold hold_;
    int socketNum_ = 0;  // box1's num: the highest socket empty when the sockets were shown
    bool dows = false;   // a slider is held
    int clip_ = 0;       // the held slider's number
    int prevX = 0, curX = 0;
};

}  // namespace lv
