#include "engine/json_depth.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lv {
namespace {

TEST(JsonDepth, CountsBracketsOutsideStringsOnly) {
    struct Case {
        std::string text;
        int maxDepth;
        bool tooDeep;
    };
    const std::vector<Case> cases = {
        {"3", 0, false},
        {"{}", 1, false},
        {"{}", 0, true},
        {R"({"a":[1],"b":{"c":2}})", 2, false},
        {R"({"a":[[1]]})", 2, true},
        {"[][][][]", 1, false},  // siblings do not add up
        {R"({"a":"[[[[{{{{"})", 1, false},
        {R"({"a":"\"[[[["})", 1, false},  // an escaped quote does not end the string
        {R"({"a":"\\",  "b":[[]]})", 2, true},  // an escaped backslash does
        {"]]]][[", 1, true},  // stray closers buy no depth
        {std::string(100000, '[') + std::string(100000, ']'), 3, true},
    };
    for (const Case& c : cases) {
        const auto problem = jsonNestingProblem(c.text, c.maxDepth);
        EXPECT_EQ(problem.has_value(), c.tooDeep) << c.text.substr(0, 40);
        if (problem) {
            EXPECT_EQ(*problem, "nested deeper than " + std::to_string(c.maxDepth) + " levels");
        }
    }
}

}  // namespace
}  // namespace lv
