// The down buttons the boxes and the tower unit carry inside their close-ups click as every button does.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/sound_recorder.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

struct BoxDown {
    const char* view;
    const char* container;           // the hotspot whose close-up holds it
    std::vector<const char*> taps;   // inside the close-up, up to the button
    const char* button;
};

const BoxDown kButtons[] = {
    {"main", "Clip1/mv1", {"dd/box1"}, "dd/box1/Down_btn1"},
    {"main", "Clip1/mv1", {"dd/box2"}, "dd/box2/Down_btn1"},
    {"f5", "Clip6/mv21", {"dd/box3"}, "dd/box3/Down_btn1"},
    {"f5", "Clip6/mv21", {"dd/box4"}, "dd/box4/Down_btn1"},
    {"f3", "Clip4/mv17", {"dd/box5"}, "dd/box5/Down_btn1"},
    {"f3", "Clip4/mv17", {"dd/box6"}, "dd/box6/Down_btn1"},
    {"f6", "Clip7/mv26", {"dd/box7"}, "dd/box7/Down_btn1"},
    {"f6", "Clip7/mv26", {"dd/box8"}, "dd/box8/Down_btn1"},
    {"main", "Clip1/mv5", {"box/door1"}, "box/Down_btn1"},
    {"main", "Clip1/mv5", {"box/door1", "box/door2"}, "box/Down_btn2"},
};

class DownButtonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
        set("LineDone", true);  // the junction's puzzle behind the player, so the tower unit shows
        set("Line_Done", true);
    }
    RecordingSound& sound() { return dynamic_cast<RecordingSound&>(h->runtime().sound()); }
    bool clicked() {
        const auto& e = sound().events();
        return std::any_of(e.begin(), e.end(), [](const SoundEvent& s) { return s.name == "Button"; });
    }
};

TEST_F(DownButtonTest, EveryDownButtonInsideACloseUpClicks) {
    for (const BoxDown& b : kButtons) {
        SCOPED_TRACE(b.button);
        enterView(b.view);
        tap(b.container);
        for (const char* t : b.taps) tap(std::string(b.container) + "/" + t);
        h->wait(500);
        const std::string button = std::string(b.container) + "/" + b.button;
        ASSERT_TRUE(shown(button));
        sound().clear();
        tap(button);
        EXPECT_TRUE(clicked());
        EXPECT_FALSE(shown(button)) << "and it takes the player back";
        tap("Down_btn");
    }
}

}  // namespace
