#include <gtest/gtest.h>

#include "engine/frame_pictures.hpp"
#include "support/test_library.hpp"

using namespace lv;
using namespace lv::test;

namespace {

struct FramePicturesTest : ::testing::Test {
    SymbolLibrary lib;
    void SetUp() override {
        for (const char* p : {"bg", "lamp", "door", "door_open", "knob"}) lib.addPicture(square(p));
        lib.addSymbol(symbolDef("doorClip", 2, {picture("door", 1, 1), picture("door_open", 2, 2), place("knob", "", 1, 2)}));
        // Frame 1 and 2 share the background; frame 2 adds a lamp and the door clip twice.
        lib.addSymbol(symbolDef("room", 3,
                                {picture("bg", 1, 2), picture("lamp", 2, 2), place("doorClip", "a", 2, 3),
                                 place("doorClip", "b", 2, 2), place("missing", "", 2, 2)}));
    }
};

TEST_F(FramePicturesTest, ListsTheFramesPicturesWithChildrenOnTheirFirstFrame) {
    struct Case {
        int frame, leaving;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {1, 0, {"bg"}},
        {2, 0, {"bg", "lamp", "door", "knob"}},  // each once; the door clip stands on its frame 1
        {2, 1, {"lamp", "door", "knob"}},        // the background stays from frame 1
        {3, 2, {}},                              // the door clip stays from frame 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(picturesOnFrame(lib, *lib.symbol("room"), c.frame, c.leaving), c.pictures)
            << c.frame << " from " << c.leaving;
}

}  // namespace
