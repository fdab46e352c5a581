// Whatever the player sees of a hotspot or a pickup takes the tap: each is checked every time the
// playthrough reaches for it, against the pixels it puts on the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/framework/catalogue_items.hpp"
#include "support/game_fixture.hpp"
#include "support/walkthrough_steps.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// A finger near the stage's edge meets the bar, the arrows and the buttons first.
constexpr int kEdge = 44;
// A pixel belongs to the clip's picture when hiding the clip changes it this much in some channel;
// it is then at least this opaque, well over what the hit test counts.
constexpr int kSeen = 32;

int channel(std::uint32_t pixel, int k) { return static_cast<int>((pixel >> (8 * k)) & 0xff); }

// A cast shadow only darkens what lies under it, every channel in the same ratio; it is not the
// object, and a tap on it may miss.
bool onlyShaded(std::uint32_t with, std::uint32_t without) {
    const int base = std::max({channel(without, 0), channel(without, 1), channel(without, 2)});
    if (base == 0) return false;
    int k = 0;
    while (k < 3 && channel(without, k) != base) ++k;
    const double ratio = static_cast<double>(channel(with, k)) / base;
    for (int c = 0; c < 3; ++c)
        if (std::abs(channel(with, c) - ratio * channel(without, c)) > 4) return false;
    return ratio < 1;
}

// Whether the clip's own picture shows at a pixel: hiding it changes the pixel much, and not as a shadow.
bool ownPixel(std::uint32_t with, std::uint32_t without) {
    bool changed = false;
    for (int c = 0; c < 3; ++c) changed = changed || std::abs(channel(with, c) - channel(without, c)) >= kSeen;
    return changed && !onlyShaded(with, without);
}

double shownAlpha(const Clip& c) {
    double a = 1;
    for (const Clip* k = &c; k; k = k->parent()) a *= k->alpha();
    return a;
}

bool isHotspot(const std::string& path) {
    const auto slash = path.find('/');
    return path.rfind("Clip", 0) == 0 && slash != std::string::npos && path.compare(slash + 1, 2, "mv") == 0 &&
           path.find('/', slash + 1) == std::string::npos;
}

// A pickup is known by its name and the content that offers it: a lock's spot may share the name.
bool isPickup(const Clip* c) {
    if (!c || !c->parent()) return false;
    for (const catalogue::Item& item : catalogue::items())
        for (const catalogue::Pickup& p : item.pickups)
            if (p.clip == c->name() && p.from == c->parent()->symbolName()) return true;
    return false;
}

// The clip a walkthrough line taps, from the trace after it ("tap 238 318  # Clip3/mv11").
std::string tappedClip(const std::string& line) {
    if (line.rfind("tap ", 0) != 0) return "";
    const auto mark = line.find("# ");
    return mark == std::string::npos ? "" : line.substr(mark + 2);
}

int pickups() {
    int n = 0;
    for (const catalogue::Item& item : catalogue::items()) n += static_cast<int>(item.pickups.size());
    return n;
}

class TapAreaTest : public GameTest {
protected:
    // Which pixels of the play area are the clip's own on the screen: those that change when it is hidden.
    std::vector<bool> picture(Clip& clip) {
        const std::vector<std::uint32_t> with = h->pixels();
        clip.setVisible(false);
        const std::vector<std::uint32_t> without = h->pixels();
        clip.setVisible(true);
        std::vector<bool> own(static_cast<std::size_t>(Stage::kWidth * Stage::kPlayHeight));
        if (with.size() < own.size() || without.size() < own.size()) {
            ADD_FAILURE() << "the screen cannot be read";
            return own;
        }
        for (std::size_t i = 0; i < own.size(); ++i) own[i] = ownPixel(with[i], without[i]);
        return own;
    }
    static bool ownAt(const std::vector<bool>& own, int x, int y) {
        return x >= 0 && y >= 0 && x < Stage::kWidth && y < Stage::kPlayHeight &&
               own[static_cast<std::size_t>(y * Stage::kWidth + x)];
    }
    // Whether a is drawn over b: at the first parting of their roads from the root, a's is placed higher.
    static bool drawnAbove(const Clip& a, const Clip& b) {
        std::vector<const Clip*> ra, rb;  // root first
        for (const Clip* c = &a; c; c = c->parent()) ra.insert(ra.begin(), c);
        for (const Clip* c = &b; c; c = c->parent()) rb.insert(rb.begin(), c);
        std::size_t i = 0;
        while (i < ra.size() && i < rb.size() && ra[i] == rb[i]) ++i;
        if (i == 0 || i == ra.size() || i == rb.size()) return false;
        return ra[i - 1]->childIndex(ra[i]) > ra[i - 1]->childIndex(rb[i]);
    }
    bool hits(Clip& clip, Point p) {
        Clip* t = h->stage().hitTarget(p);
        return t && (t == &clip || clip.isAncestorOf(t));
    }
    // The clip a point hits, by its name (or its picture) and its parents' names.
    static std::string nameOf(const Clip* c) {
        if (!c) return "nothing";
        std::string out = !c->name().empty() ? c->name() : c->picture() ? c->picture()->name : c->symbolName();
        for (const Clip* p = c->parent(); p && !p->name().empty(); p = p->parent()) out = p->name() + "/" + out;
        return out;
    }

    void expectWholeTapArea(const std::string& path) {
        Clip* clip = find(path);
        ASSERT_TRUE(clip) << path;
        const std::vector<bool> own = picture(*clip);
        std::vector<Point> seen;
        Point low{Stage::kWidth, Stage::kPlayHeight}, high{0, 0};
        for (int y = 0; y < Stage::kPlayHeight; ++y)
            for (int x = 0; x < Stage::kWidth; ++x) {
                if (!ownAt(own, x, y)) continue;
                seen.push_back({x + 0.5, y + 0.5});
                low = {std::min(low.x, x + 0.5), std::min(low.y, y + 0.5)};
                high = {std::max(high.x, x + 0.5), std::max(high.y, y + 0.5)};
            }
        ASSERT_FALSE(seen.empty()) << path << " shows nothing";
        const Point centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
        EXPECT_TRUE(hits(*clip, centre)) << path << ": the centre of its picture (" << centre.x << ", " << centre.y
                                         << ") hits " << nameOf(h->stage().hitTarget(centre));
        int missed = 0;
        std::ostringstream first;
        for (Point p : seen) {
            if (p.x < kEdge || p.x > Stage::kWidth - kEdge || p.y < kEdge || p.y > Stage::kPlayHeight - kEdge) continue;
            if (hits(*clip, p)) continue;
            // Where a neighbour is drawn over its edge, the pixels both show in are the neighbour's; a
            // clear piece over it must not take them.
            Clip* other = h->stage().hitTarget(p);
            if (other && other->contentHit(p) && shownAlpha(*other) >= 0.5 && drawnAbove(*other, *clip)) continue;
            if (missed++ < 3) first << " (" << p.x << ", " << p.y << ") hits " << nameOf(other) << ";";
        }
        EXPECT_EQ(missed, 0) << path << ": " << missed << " of its " << seen.size() << " pixels miss it:" << first.str();
    }
};

TEST_F(TapAreaTest, EveryPixelOfEveryHotspotAndPickupTakesTheTap) {
    std::set<std::string> checked;
    for (const WalkStep& step : readWalkthrough(kWalkthroughScript)) {
        std::istringstream lines(step.text);
        std::string line;
        for (int n = 0; std::getline(lines, line); ++n) {
            const std::string path = tappedClip(line);
            if ((isHotspot(path) || isPickup(find(path)))) {
                checked.insert(path);
                expectWholeTapArea(path);
            }
            ASSERT_TRUE(playStep(*h, {step.comment, step.line + n, line + "\n"}));
        }
    }
    EXPECT_EQ(std::count_if(checked.begin(), checked.end(), isHotspot), 33);
    EXPECT_EQ(std::count_if(checked.begin(), checked.end(), [](const std::string& p) { return !isHotspot(p); }),
              pickups());
}

}  // namespace
