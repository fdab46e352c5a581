#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/picture_loader.hpp"

using namespace lv;

namespace {

constexpr std::size_t kPictureBytes = 10 * 10 * 4;

// Prepares a 10 x 10 picture of any name but "broken", counting the pictures it was asked for.
struct CountingLoader {
    std::atomic<int> prepared{0};
    PictureLoader loader{[this](const std::string& name, double) -> std::optional<PreparedPicture> {
                             ++prepared;
                             if (name == "broken") return std::nullopt;
                             PreparedPicture p;
                             p.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888));
                             return p;
                         },
                         3 * kPictureBytes};
};

TEST(PictureLoaderTest, HandsEachPreparedPictureOverOnce) {
    CountingLoader l;
    l.loader.want({"a", "broken"}, 1.5);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    auto a = l.loader.take("a", 1.5);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixels->w, 10);
    EXPECT_FALSE(l.loader.take("a", 1.5));       // handed over already
    EXPECT_FALSE(l.loader.take("broken", 1.5));  // the cache loads it itself and says why
    EXPECT_FALSE(l.loader.take("never asked", 1.5));
}

TEST(PictureLoaderTest, ANewListWaitsForTheFrameToBeDrawn) {
    CountingLoader l;
    l.loader.want({"a"}, 1);
    EXPECT_FALSE(l.loader.settle(50));
    EXPECT_EQ(l.prepared.load(), 0);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    EXPECT_TRUE(l.loader.take("a", 1));
}

TEST(PictureLoaderTest, PicturesOfAnotherSizeAreNotHandedOver) {
    CountingLoader l;
    l.loader.want({"a"}, 1.5);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    EXPECT_FALSE(l.loader.take("a", 2));
}

TEST(PictureLoaderTest, KeepsWithinItsBudgetAndMakesRoomForTheNewestList) {
    CountingLoader l;
    l.loader.want({"a", "b", "c", "d", "e"}, 1);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    EXPECT_TRUE(l.loader.take("c", 1));
    EXPECT_FALSE(l.loader.take("e", 1));  // past the budget: never made ready
    // The older pictures go only as the new ones need their room.
    l.loader.want({"x", "y"}, 1);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    int kept = 0;
    for (const char* old : {"a", "b"}) kept += l.loader.take(old, 1) ? 1 : 0;
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(l.loader.take("x", 1));
    EXPECT_TRUE(l.loader.take("y", 1));
}

TEST(PictureLoaderTest, TheHeadOfTheNewestListTakesTheRoomOfItsTail) {
    CountingLoader l;
    l.loader.want({"a", "b", "c"}, 1);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    // The budget is full of pictures the new list still wants, but further down than "d".
    l.loader.want({"d", "a", "b", "c"}, 1);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    EXPECT_TRUE(l.loader.take("d", 1));
    EXPECT_TRUE(l.loader.take("a", 1));
    EXPECT_TRUE(l.loader.take("b", 1));
    EXPECT_FALSE(l.loader.take("c", 1));  // the last wanted went to make room
}

TEST(PictureLoaderTest, AskingAgainForWhatIsReadyPreparesNothingMore) {
    CountingLoader l;
    l.loader.want({"a", "b"}, 1);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    l.loader.want({"b", "a"}, 1);
    l.loader.start();
    ASSERT_TRUE(l.loader.settle(5000));
    EXPECT_EQ(l.prepared.load(), 2);
}

}  // namespace
