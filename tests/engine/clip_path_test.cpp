/*
 * Looks up clips by path on a stage with a game tree and an overlay, where both hold a clip named
 * "x", to settle which one wins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clip_path.hpp"
#include "engine/stage.hpp"

using namespace lv;

namespace {

Clip* addNamed(Clip* parent, const std::string& name) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    return parent->addChild(c);
}

TEST(StagePaths, GamePathsFirstOverlayOnTopForAnywhere) {
    Stage stage;
    stage.setRoot(std::make_shared<Clip>());
    Clip* gameX = addNamed(stage.root(), "x");
    Clip* pop = addNamed(stage.overlay(), "pop");
    Clip* overlayX = addNamed(pop, "x");
    EXPECT_EQ(findClip(stage, "x"), gameX);
    EXPECT_EQ(findClip(stage, "pop/x"), overlayX);
    EXPECT_EQ(findClip(stage, "**/x"), overlayX);  // the overlay tier is drawn on top
    // Hiding the parent is enough: overlayX's own flag is untouched, yet the search passes over it
    // and falls back to gameX.
    pop->setVisible(false);
    EXPECT_EQ(findClip(stage, "**/x"), gameX);
    EXPECT_EQ(findClip(stage, "nothing"), nullptr);
}

}  // namespace
