#pragma once
// The real game in the main view, with helpers that speak of items rather than clips.
#include <string>
#include <vector>

#include "support/game_fixture.hpp"

namespace lv::test {

class InventoryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
    }
    Inventory& bar() { return game().inventory(); }
    std::vector<int>& held() { return game().inventory().held().array; }
    static std::string iconPath(int n) { return "pannals/content/md" + std::to_string(n); }
    Clip* icon(int n) { return bar().icon(n); }
    Clip* marker(int slot) { return bar().marker(slot); }
    Clip* panel() { return bar().panel(); }

    void pickUp(int n) {
        game().inventory().subtakeInv(n);
        h->wait(kPickupMs);
    }
    void give(int n) {
        std::string error;
        ASSERT_TRUE(bar().give(n, &error)) << error;
    }
    void tapIcon(int n) { tap(iconPath(n)); }
    bool selected(int n) { return icon(n)->currentFrame() == 2; }
    int markerFrame(int slot) { return marker(slot)->currentFrame(); }

    // Every held item's icon stands exactly on its slot marker.
    void expectLaidOut() {
        for (std::size_t k = 0; k < held().size(); ++k) {
            Clip* i = icon(held()[k]);
            Clip* m = marker(static_cast<int>(k));
            ASSERT_TRUE(i && m);
            EXPECT_DOUBLE_EQ(i->x(), m->x()) << "item " << held()[k] << " in slot " << k;
            EXPECT_DOUBLE_EQ(i->y(), m->y()) << "item " << held()[k] << " in slot " << k;
        }
    }
};

}  // namespace lv::test
