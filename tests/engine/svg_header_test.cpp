/*
 * Checks the reader that takes a picture's origin and size from the root element of an SVG text.
 * Good texts must yield a PictureInfo and leave the list of reasons empty; bad ones must yield
 * nothing and fill the list. In the table of faulty root elements the messages are compared whole,
 * so rewording one in the reader fails a case here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/svg_header.hpp"

namespace lv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// Closes the root element around a small shape, so the text is well-formed as long as the
// attributes are, and a refusal comes from their values.
std::string svg(const std::string& attributes) { return "<svg " + attributes + "><rect width=\"1\" height=\"1\"/></svg>"; }

TEST(SvgHeader, ReadsTheDrawnAreaFromTheRootElement) {
    struct Case {
        const char* what;
        std::string text;
        double originX, originY, width, height;
    };
    // The first two viewBox numbers become the origin and the last two the size. The prolog case
    // puts a byte order mark, an XML declaration, a comment and a DOCTYPE with its own ">" inside
    // ahead of the root, and none of them may be taken for it.
    const Case cases[] = {
        {"plain numbers", svg(R"(viewBox="-30 -20 60 40" width="60" height="40")"), -30, -20, 60, 40},
        {"px and commas", svg(R"(viewBox="0,0, 800,480" width="800px" height="480px")"), 0, 0, 800, 480},
        {"single quotes", svg("viewBox='1 2 3 4' width='3' height='4'"), 1, 2, 3, 4},
        {"prolog", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn by hand -->\n"
                   "<!DOCTYPE svg [<!ENTITY ink \"#3a2a22\">]>\n" + svg(R"(viewBox="0 0 8 8" width="8" height="8")"),
         0, 0, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> reasons;
        std::optional<PictureInfo> info = readSvgHeader("pic", c.text, reasons);
        // An ASSERT, because the lines below dereference info and must not run without it.
        ASSERT_TRUE(info) << ::testing::PrintToString(reasons);
        EXPECT_EQ(info->name, "pic");
        EXPECT_EQ(info->originX, c.originX);
        EXPECT_EQ(info->originY, c.originY);
        EXPECT_EQ(info->width, c.width);
        EXPECT_EQ(info->height, c.height);
        EXPECT_TRUE(reasons.empty());
    }
}

TEST(SvgHeader, SaysWhatIsWrongWithTheRootElement) {
    struct Case {
        std::string text;
        std::vector<std::string> reasons;
    };
    // Each width and height fits the viewBox except where that is the point, so 8.5 by 8 draws
    // only the complaint about whole pixels. The last case has two mismatches and expects both,
    // width first.
    const Case cases[] = {
        {"", {"no <svg> root element"}},
        {"<!-- nothing -->", {"no <svg> root element"}},
        {R"(<html viewBox="0 0 8 8" width="8" height="8"/>)", {"no <svg> root element"}},
        {svg(R"(width="8" height="8")"), {"the <svg> element has no viewBox"}},
        {svg(R"(viewBox="0 0 8" width="8" height="8")"), {"viewBox \"0 0 8\" is not four numbers"}},
        {svg(R"(viewBox="0 0 8 8 8" width="8" height="8")"), {"viewBox \"0 0 8 8 8\" is not four numbers"}},
        {svg(R"(viewBox="0 0 8.5 8" width="8.5" height="8")"),
         {"viewBox size 8.5x8 is not a positive whole number of pixels"}},
        {svg(R"(viewBox="0 0 0 8" width="0" height="8")"), {"viewBox size 0x8 is not a positive whole number of pixels"}},
        {svg(R"(viewBox="0 0 8 8" width="8")"), {"the <svg> element has no height"}},
        {svg(R"(viewBox="0 0 8 8" width="8em" height="8")"), {"width \"8em\" is not a number of px"}},
        {svg(R"(viewBox="0 0 8 50" width="8" height="40")"), {"height 40 does not match viewBox height 50"}},
        {svg(R"(viewBox="0 0 8 8" width="16" height="4px")"),
         {"width 16 does not match viewBox width 8", "height 4 does not match viewBox height 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> reasons;
        EXPECT_FALSE(readSvgHeader("pic", c.text, reasons));
        // Order and number count too: an extra reason fails the case as a missing one does.
        EXPECT_THAT(reasons, ElementsAreArray(c.reasons));
    }
}

// librsvg would refuse these too, but the checker's message names the file and the place.
TEST(SvgHeader, XmlThatIsNotWellFormedIsRefused) {
    // In the second text the root's start tag is faultless, so a reader that stopped there would
    // accept it; the refusal requires reading on to the end.
    const std::string cases[] = {
        R"(<svg viewBox="0 0 8 8" width="8 height="8"/>)",          // unclosed quote in the start tag
        R"(<svg viewBox="0 0 8 8" width="8" height="8"><g></svg>)",  // unclosed element
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::vector<std::string> reasons;
        EXPECT_FALSE(readSvgHeader("pic", text, reasons));
        // Exactly one reason is allowed, and only its fixed beginning is compared.
        EXPECT_THAT(reasons, ElementsAre(StartsWith("not well-formed XML: ")));
    }
}

}  // namespace
}  // namespace lv
