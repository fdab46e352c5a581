/*
 * Compares a loaded catalog with the known contents of the good art fixture. The check takes a
 * finished ArtCatalog, so tests that load the art in different ways can share it and are held to
 * the same pictures, symbols, placements and failed lookups.
 */
#pragma once
// tests/data/art/good, as every way of loading it must see it.
#include <gtest/gtest.h>

#include <string>

#include "engine/art_catalog.hpp"

namespace lv {

inline const std::string kArtFixtures = std::string(LARKVANE_TEST_DATA) + "/art";

// A failed ASSERT returns from this helper only; the calling test runs on unless it checks for a
// fatal failure itself.
inline void expectGoodCatalog(const ArtCatalog& art) {
    const PictureInfo* dot = art.picture("dot");
    ASSERT_NE(dot, nullptr);
    // An origin of -4 with a size of 8 spans -4 to 4, so the dot is centred on its registration
    // point.
    EXPECT_EQ(dot->originX, -4);
    EXPECT_EQ(dot->originY, -4);
    EXPECT_EQ(dot->width, 8);
    EXPECT_EQ(dot->height, 8);

    const SymbolDef* room = art.symbol("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->frames, 3);
    EXPECT_EQ(room->labels, (std::map<std::string, int>{{"start", 1}, {"end", 3}}));
    // The count must hold before the layers are indexed below.
    ASSERT_EQ(room->layers.size(), 5u);
    const Placement& wall = room->layers[0];
    EXPECT_EQ(wall.picture, "panel");
    EXPECT_EQ(wall.firstFrame, 1);
    EXPECT_EQ(wall.lastFrame, 3);  // no span: the whole timeline
    const Placement& door = room->layers[1];
    EXPECT_EQ(door.symbol, "Door");
    EXPECT_EQ(door.firstFrame, 2);
    EXPECT_EQ(door.x, 10);
    EXPECT_EQ(door.y, 5);
    const Placement& peek = room->layers[3];
    EXPECT_EQ(peek.mask, "lens");
    EXPECT_EQ(peek.rotation, 90);
    EXPECT_EQ(peek.alpha, 0.5);
    EXPECT_FALSE(peek.visible);
    const Placement& hello = room->layers[4];
    // The text is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(hello.text);
    EXPECT_EQ(*hello.text, "Hello");
    EXPECT_EQ(hello.textStyle.font, "title");
    EXPECT_EQ(hello.textStyle.size, 24);
    EXPECT_EQ(hello.textStyle.color, 0xff8000u);
    EXPECT_EQ(hello.textStyle.align, "center");
    EXPECT_EQ(hello.textStyle.width, 120);

    const SymbolDef* door2 = art.symbol("Door");
    ASSERT_NE(door2, nullptr);
    EXPECT_EQ(door2->labels.at("open"), 2);

    // A picture used as a symbol is a one-frame timeline showing just that picture.
    const SymbolDef* dotSymbol = art.symbol("dot");
    ASSERT_NE(dotSymbol, nullptr);
    EXPECT_EQ(dotSymbol->frames, 1);
    ASSERT_EQ(dotSymbol->layers.size(), 1u);
    EXPECT_EQ(dotSymbol->layers[0].picture, "dot");

    EXPECT_EQ(art.symbol("Nope"), nullptr);
    // The sharing goes one way: "dot" is found as a picture and as a symbol, but a symbol such as
    // "Room" is no picture.
    EXPECT_EQ(art.picture("Room"), nullptr);
}

}  // namespace lv
