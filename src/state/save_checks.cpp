/*
 * Builds the tests that saved values must pass. Each factory returns a function that gives an
 * empty text for a good value and otherwise the reason for refusal. checkTogether then compares
 * view fields that may each be valid alone but contradict one another.
 */
#include "state/save_checks.hpp"

#include <set>

#include "state/views.hpp"

namespace lv {

namespace {

using Json = nlohmann::json;

std::string ok() { return {}; }

}  // namespace

// Both bounds are allowed. A number written as 3.0 is refused, since it is stored as a
// floating-point value.
Check intIn(long long lo, long long hi) {
    return [lo, hi](const Json& v) {
        if (!v.is_number_integer()) return std::string("not an integer");
        long long n = v.get<long long>();
        if (n < lo || n > hi) return "outside " + std::to_string(lo) + ".." + std::to_string(hi);
        return ok();
    };
}

Check isBoolean() {
    return [](const Json& v) { return v.is_boolean() ? ok() : "not true or false"; };
}

Check numberIn(double lo, double hi) {
    return [lo, hi](const Json& v) {
        if (!v.is_number()) return std::string("not a number");
        double d = v.get<double>();
        // Written as a negated range test so that NaN, which fails every comparison, is refused
        // too.
        if (!(d >= lo && d <= hi)) return std::string("out of range");
        return ok();
    };
}

Check equals(Json expected) {
    return [expected](const Json& v) { return v == expected ? ok() : "must be " + expected.dump(); };
}

Check flagList(int flags) {
    // One longer than the flag count because of the empty entry 0: 10 flags need a list of 11.
    const std::size_t length = static_cast<std::size_t>(flags) + 1;
    return [length](const Json& v) {
        if (!v.is_array() || v.size() != length) return "not a list of " + std::to_string(length) + " flags";
        if (v[0] != "") return std::string("entry 0 is not empty");
        for (std::size_t i = 1; i < v.size(); ++i)
            if (v[i] != "true" && v[i] != "false") return "entry " + std::to_string(i) + " is not \"true\" or \"false\"";
        return ok();
    };
}

Check clockText() {
    return [](const Json& v) {
        if (!v.is_string()) return std::string("not a text");
        const std::string s = v.get<std::string>();
        // Minutes have no upper bound; ten digits hold every int of seconds played.
        if (s.empty() || s.size() > 10) return std::string("not a clock text");
        for (char c : s)
            if (c < '0' || c > '9') return std::string("not a clock text");
        return ok();
    };
}

Check heldItems() {
    return [](const Json& v) {
        if (!v.is_array() || v.size() > static_cast<std::size_t>(kItems)) return std::string("not a list of items");
        // Order is free, but a repeated number is refused: 4, 7, 4 fails at the second 4.
        std::set<long long> seen;
        for (const Json& e : v) {
            if (!e.is_number_integer() || e.get<long long>() < 1 || e.get<long long>() > kItems)
                return std::string("holds something that is not an item number 1..41");
            if (!seen.insert(e.get<long long>()).second) return "holds item " + e.dump() + " twice";
        }
        return ok();
    };
}

// Expects an object whose fields have passed their own checks: a missing key takes the default,
// but one of the wrong type makes value() throw.
std::string checkTogether(const Json& values) {
    const int top = values.value("TopCount", 0);
    const int last = values.value("lastFrame", 0);
    const int cframe = values.value("cframe", 0);
    // The escape screen keeps the close-up its game was in, but never shows it again.
    const bool escaped = last == kEscapeFrame;
    // After the escape the frame comparison is dropped, yet TopCount must still name a close-up of
    // the view at cframe.
    if (values.value("downPressed", false)) {
        // The down arrow goes back to cframe: anything but the open close-up's own view would
        // send it to the boot frame or the title and start the game over.
        if (!escaped && cframe != last)
            return "an open close-up returns to frame " + std::to_string(cframe) + ", not to its view " +
                   std::to_string(last);
        const ViewInfo* view = viewAtFrame(cframe);
        if (!view || !opensAsCloseUp(*view, top))
            return "TopCount " + std::to_string(top) + " is no close-up of the view at frame " + std::to_string(cframe);
        return ok();
    }
    // With no close-up open, TopCount 0 means no hotspot and needs no view.
    if (top == 0 || escaped) return ok();
    const ViewInfo* view = viewAtFrame(last);
    // Any hotspot in the view's range will do here, both ends included, even one that does not
    // open as a close-up.
    if (!view || top < view->firstHotspot || top > view->lastHotspot)
        return "TopCount " + std::to_string(top) + " is no hotspot of the stored view";
    return ok();
}

}  // namespace lv
