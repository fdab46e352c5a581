/*
 * Plays the decoding side of `AsyncPictureLoader` by hand, so each test decides when and how a
 * request is answered. `want` gives the list and the scale, and `start` sends the first request,
 * which the fake decoder only records. The test then fills the pixels and calls `ready`, or calls
 * `failed`, and either one makes the loader move on to the next picture. `take` hands a finished
 * picture over, and `settle` tells whether the loader has nothing left to wait for.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/picture_loader_page.hpp"

using namespace lv;

namespace {

constexpr int kSide = 10;
// 10 x 10 pixels of 4 bytes make 400 bytes, the unit in which the budgets below are counted.
constexpr std::size_t kPictureBytes = kSide * kSide * 4;

// Every picture but "nowhere" lives in a file of its name.
class Files : public SurfaceSource {
public:
    SDL_Surface* surface(const std::string&) override { return nullptr; }
    int density() const override { return 1; }
    void release(const std::string&) override {}
    // Picture "a" becomes /art/1x/a.webp, the path the tests look for in the recorded request.
    std::string fileOf(const std::string& picture) const override {
        return picture == "nowhere" ? "" : "/art/1x/" + picture + ".webp";
    }
};

struct Request {
    int id;
    std::string file;
    bool bgra;
};

// Keeps the requests for the test to answer, as the page's worker would between frames.
struct Decoder : PictureDecoder {
    // Both pointers lead into the `Loader` that owns this decoder indirectly. The count lives out
    // there so that it can still be read after the decoder is gone.
    std::vector<Request>* asked;
    int* forgotten;
    Decoder(std::vector<Request>* a, int* f) : asked(a), forgotten(f) {}
    void decode(AsyncPictureLoader&, int id, const std::string& file, bool bgra) override {
        asked->push_back({id, file, bgra});
    }
    void forget(AsyncPictureLoader&) override { ++*forgotten; }
};

struct Loader {
    Files files;
    std::vector<Request> asked;
    int forgotten = 0;
    // Declared last and so destroyed first: its going calls `forget`, which writes to `forgotten`
    // while that member still exists.
    std::unique_ptr<AsyncPictureLoader> loader;
    explicit Loader(std::uint32_t format = SDL_PIXELFORMAT_ARGB8888, std::size_t budget = 3 * kPictureBytes)
        : loader(std::make_unique<AsyncPictureLoader>(files, format, budget, std::make_unique<Decoder>(&asked, &forgotten))) {}

    // Answers the newest request with a side x side picture whose every byte is `fill`.
    bool answer(std::uint8_t fill, bool opaque = true, int side = kSide) {
        if (asked.empty()) return false;
        // Null means the loader no longer wants this picture or refuses its size. `ready` is not
        // called in that case, so a test that needs it must call it itself.
        std::uint8_t* at = loader->pixelsFor(asked.back().id, side, side);
        if (!at) return false;
        std::memset(at, fill, std::size_t(side) * std::size_t(side) * 4);
        loader->ready(asked.back().id, opaque);
        return true;
    }
};

// Only one request is out at a time: b is asked for when a is answered. `settle(0)` therefore
// stays false after `start` and turns true once both answers are in.
TEST(AsyncPictureLoaderTest, AsksForOnePictureAtATimeMostWantedFirstOnceTheFrameIsDrawn) {
    Loader l;
    l.loader->want({"a", "b"}, 1);
    EXPECT_TRUE(l.asked.empty());  // the frame this list came with is still being drawn
    l.loader->start();
    ASSERT_EQ(l.asked.size(), 1u);
    EXPECT_EQ(l.asked[0].file, "/art/1x/a.webp");
    EXPECT_TRUE(l.asked[0].bgra);  // the textures' order, so the frame only copies the bytes
    EXPECT_FALSE(l.loader->settle(0));
    ASSERT_TRUE(l.answer(7, false));
    ASSERT_EQ(l.asked.size(), 2u);
    EXPECT_EQ(l.asked[1].file, "/art/1x/b.webp");
    ASSERT_TRUE(l.answer(9));
    EXPECT_TRUE(l.loader->settle(0));

    auto a = l.loader->take("a", 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
    // Byte 5 lies in the second pixel, and since every byte was filled with 7 the check does not
    // depend on channel order.
    EXPECT_EQ(static_cast<const std::uint8_t*>(a->pixels->pixels)[5], 7);
    EXPECT_FALSE(a->opaque);
    EXPECT_TRUE(l.loader->take("b", 1)->opaque);
    EXPECT_FALSE(l.loader->take("a", 1));  // handed over already
}

// Taking a while its request is still out returns nothing and gives the picture up. Its late
// answer finds no place to write.
TEST(AsyncPictureLoaderTest, APictureDrawnBeforeItsAnswerCameIsDecodedByTheCallerAndTheAnswerDropped) {
    Loader l;
    l.loader->want({"a", "b"}, 1);
    l.loader->start();
    EXPECT_FALSE(l.loader->take("a", 1));
    EXPECT_FALSE(l.answer(1));  // nowhere to write it
    // The report for the dropped picture still counts as the end of that request: without it b
    // would never be asked for.
    l.loader->ready(l.asked[0].id, true);
    ASSERT_EQ(l.asked.size(), 2u);
    EXPECT_EQ(l.asked[1].file, "/art/1x/b.webp");
    EXPECT_FALSE(l.loader->take("a", 1));
}

// "nowhere" is passed over without a request, so a is the first one asked for. A failure moves on
// to b, whose sizes of 0, -1 and one past `kMaxSide` are all refused.
TEST(AsyncPictureLoaderTest, FailuresPicturesWithoutAFileAndAnswersOfNoUsableSizeMoveOnToTheNext) {
    Loader l;
    l.loader->want({"nowhere", "a", "b", "c"}, 1);
    l.loader->start();
    ASSERT_EQ(l.asked.size(), 1u);
    EXPECT_EQ(l.asked[0].file, "/art/1x/a.webp");
    l.loader->failed(l.asked[0].id);
    ASSERT_EQ(l.asked.size(), 2u);
    for (int side : {0, -1, AsyncPictureLoader::kMaxSide + 1})
        EXPECT_EQ(l.loader->pixelsFor(l.asked[1].id, side, side), nullptr) << side;
    l.loader->ready(l.asked[1].id, true);
    ASSERT_EQ(l.asked.size(), 3u);
    // By now c is the request that is out, so a second report for b must not be taken as its
    // answer.
    l.loader->ready(l.asked[1].id, true);  // an answer told twice changes nothing
    EXPECT_EQ(l.asked.size(), 3u);
    EXPECT_FALSE(l.loader->take("a", 1));
    EXPECT_FALSE(l.loader->take("b", 1));
}

TEST(AsyncPictureLoaderTest, KeepsWithinItsBudget) {
    // Room for 800 bytes: a and b fill it with 400 each. The third answer is still accepted, but c
    // is not kept and d is never asked for, while b stays ready to take.
    Loader l(SDL_PIXELFORMAT_ARGB8888, 2 * kPictureBytes);
    l.loader->want({"a", "b", "c", "d"}, 1);
    l.loader->start();
    ASSERT_TRUE(l.answer(1));
    ASSERT_TRUE(l.answer(2));
    ASSERT_TRUE(l.answer(3));  // no room: the rest of the list waits for the next one
    EXPECT_EQ(l.asked.size(), 3u);
    EXPECT_TRUE(l.loader->settle(0));
    EXPECT_FALSE(l.loader->take("c", 1));
    EXPECT_TRUE(l.loader->take("b", 1));
}

// At scale 0.5 the 10 pixel side becomes 5. The result must still come out in the texture format,
// although the decoder was asked for another byte order.
TEST(AsyncPictureLoaderTest, AtAnotherSizeItAsksForRgbaAndResizesItself) {
    Loader l(SDL_PIXELFORMAT_ARGB8888);
    l.loader->want({"a"}, 0.5);
    l.loader->start();
    ASSERT_EQ(l.asked.size(), 1u);
    EXPECT_FALSE(l.asked[0].bgra);
    ASSERT_TRUE(l.answer(200));
    auto a = l.loader->take("a", 0.5);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixels->w, kSide / 2);
    EXPECT_EQ(a->pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
}

// `decode` receives the loader by reference, so a decoder that keeps it has to be told, exactly
// once, before the loader is gone.
TEST(AsyncPictureLoaderTest, AGoingLoaderIsForgottenByItsDecoder) {
    Loader l;
    l.loader.reset();
    EXPECT_EQ(l.forgotten, 1);
}

}  // namespace
