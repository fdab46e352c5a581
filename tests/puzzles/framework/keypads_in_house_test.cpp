// The two keypads of the house pressed in a wrong order: every press ticks and sinks its key, the
// box keypad lights one dot a press, and the press that ends the code without opening it, and any
// press after, is turned down. Shown again, the keypad starts afresh with its dots dark.
#include <string>
#include <vector>

#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

struct SpentKeypad {
    const char* name;
    const char* view;
    std::vector<std::string> reach;  // taps from the view to the keys
    std::string lock;                // holds the keys c<k> and the marks
    std::vector<int> wrong;          // a wrong order, as long as the code
    const char* marks;               // the marks lit one a press, or none
    std::vector<std::string> showAgain{};  // taps that leave the keypad and show it anew
};

void PrintTo(const SpentKeypad& c, std::ostream* os) { *os << c.name; }

class SpentKeypadInHouse : public GameTest, public ::testing::WithParamInterface<SpentKeypad> {
protected:
    const SpentKeypad& c = GetParam();
    std::string key(int k) const { return c.lock + "/c" + std::to_string(k); }
    int marksLit() {
        int lit = 0;
        for (int n = 1; c.marks && find(c.lock + "/" + c.marks + std::to_string(n)); ++n)
            lit += find(c.lock + "/" + c.marks + std::to_string(n))->visible() ? 1 : 0;
        return lit;
    }
};

TEST_P(SpentKeypadInHouse, EveryPressAnswersAndASpentKeypadShowsIt) {
    toMainView();
    enterView(c.view);
    for (const std::string& t : c.reach) tap(t);
    const int length = static_cast<int>(c.wrong.size());
    for (int press = 1; press < length; ++press) {
        SCOPED_TRACE(press);
        Clip* pressed = find(key(c.wrong[static_cast<std::size_t>(press - 1)]));
        ASSERT_TRUE(pressed);
        const double rest = pressed->scaleX();
        sound().clear();
        tap(key(c.wrong[static_cast<std::size_t>(press - 1)]));
        EXPECT_TRUE(played("numtext"));
        EXPECT_FALSE(played("rattle")) << "a wrong press is not given away before the code's end";
        EXPECT_LT(pressed->scaleX(), rest) << "the key sinks";
        h->wait(300);
        EXPECT_DOUBLE_EQ(pressed->scaleX(), rest) << "and springs back";
        if (c.marks) {
            EXPECT_EQ(marksLit(), press);
        }
    }
    expectRefused(key(c.wrong.back()), key(c.wrong.back()));
    expectRefused(key(c.wrong.front()), key(c.wrong.front()));
    if (c.marks) {
        EXPECT_EQ(marksLit(), length) << "a spent keypad has every dot lit";
        for (const std::string& t : c.showAgain) tap(t);
        EXPECT_EQ(marksLit(), 0) << "shown anew, it starts afresh";
    }
}

INSTANTIATE_TEST_SUITE_P(Placed, SpentKeypadInHouse, ::testing::Values(
    SpentKeypad{"BlackKeypad", "f7", {"Clip8/mv31"}, "Clip8/mv31/content", {3, 4}, nullptr},
    SpentKeypad{"NumberKeypad", "f5", {"Clip6/mv21", "Clip6/mv21/dd/box4", "Clip6/mv21/dd/box4/door1"},
                "Clip6/mv21/dd/box4", {8, 5, 4, 1, 2}, "dot",
                {"**/Down_btn1", "Clip6/mv21/dd/box4", "Clip6/mv21/dd/box4/door1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
