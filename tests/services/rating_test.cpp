/*
 * Checks when the rating prompt appears, what each answer leads to and which lines are logged.
 * Phone holds what survives a restart, and each AppRun built on it counts as one launch, because
 * its constructor starts the rating. Launch counts and answers pass from run to run through the
 * store in Phone, so building several runs on one Phone plays out a history of launches. An answer
 * given to the service comes back to Rating as an event and is logged there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/page_opener.hpp"
#include "engine/store.hpp"
#include "services/rating.hpp"
#include "services/simulated_rating_service.hpp"

namespace lv {
namespace {

using Lines = std::vector<std::string>;

struct RecordingLog final : Log {
    void info(const std::string& line) override { lines.push_back(line); }
    void debug(const std::string&) override {}
    // Hands the lines over and leaves an empty list, so the next call sees just what came after.
    Lines take() { return std::exchange(lines, {}); }
    Lines lines;
};

// What lasts between runs of the application: the prompt's store, the network and the date.
struct Phone {
    MemoryStore store;
    RecordingPageOpener pages;
    bool online = true;
    std::int64_t today = 20000;
};

// One run of the application: the service made anew and the game's rating started on it.
struct AppRun {
    // The lambdas read the phone whenever the service asks, so a test can change the network or
    // the date between runs. The Phone has to outlive the run.
    explicit AppRun(Phone& d)
        : service(RatingPlatform{d.store, d.pages, "https://example.org/rate", [&d] { return d.online; },
                                 [&d] { return d.today; }}) {
        // Done in the body, when the log and the rating declared below the service are already
        // built. Starting reports the launch, so a due prompt is showing as soon as the
        // constructor returns.
        rating.start();
    }
    SimulatedRatingService service;
    RecordingLog log;
    Rating rating{service, log};
};

TEST(Rating, SetsThePromptUpWithTheGamesTextsAndCounts) {
    Phone d;
    AppRun run(d);
    const RatingSetup expected{"123456",   "Rate This App", "If you like this app, please rate it!",
                               "Rate Now", "Ask Me Later",  "Don't ask again", 0, 3, 0};
    EXPECT_EQ(run.service.setup(), expected);
    EXPECT_EQ(run.log.take(), Lines{"[Rating] Rating prompt house prompt 1.0 set up."});
    // Opens the page at once, although on this first launch no prompt is due.
    run.rating.showRatingsPageNow();
    EXPECT_EQ(run.log.take(), Lines{"[Rating] Showing ratings page now..."});
    EXPECT_EQ(d.pages.opened(), Lines{"https://example.org/rate"});
}

TEST(Rating, ThePromptIsDueFromTheThirdLaunchAndEachAnswerDecidesTheNext) {
    const struct {
        RatingEvent answer;
        const char* line;
        // Later starts the count of three anew: asked on launch 3, the player sees the prompt
        // again on launches 6 and 9. Rate and Never end it for good, checked here over four more
        // launches.
        std::vector<bool> shownOnLaterRuns;
        Lines pages;
    } cases[] = {
        {RatingEvent::Rate, "[Rating] User did rate!", {false, false, false, false}, {"https://example.org/rate"}},
        {RatingEvent::Never, "[Rating] user will never rate!", {false, false, false, false}, {}},
        {RatingEvent::Later, "[Rating] user declined to rate.", {false, false, true, false, false, true}, {}},
    };
    for (const auto& c : cases) {
        Phone d;
        // Each run is destroyed at the end of its pass, while the phone keeps the count for the
        // next.
        for (int launch = 1; launch <= 2; ++launch) {
            AppRun run(d);
            EXPECT_FALSE(run.service.promptShowing()) << "launch " << launch;
        }
        {
            AppRun run(d);
            ASSERT_TRUE(run.service.promptShowing());
            EXPECT_EQ(run.log.lines.back(), "[Rating] Prompt is showing");
            run.log.take();
            run.service.choose(c.answer);
            EXPECT_FALSE(run.service.promptShowing());
            EXPECT_EQ(run.log.take(), Lines{c.line});
            run.service.choose(c.answer);
            EXPECT_TRUE(run.log.take().empty()) << "no prompt, no answer";
        }
        for (bool shown : c.shownOnLaterRuns) {
            AppRun run(d);
            EXPECT_EQ(run.service.promptShowing(), shown) << c.line;
            // Without an answer the prompt would stay due on the next launch, and the pattern of
            // the table would not hold.
            if (shown) run.service.choose(RatingEvent::Later);
        }
        EXPECT_EQ(d.pages.opened(), c.pages) << c.line;
    }
}

// The third launch is due but offline, and that attempt does not use the prompt up, so the fourth
// shows it. Nobody answers there, so the fifth launch is due again and reports the missing
// network.
TEST(Rating, ADuePromptWithoutANetworkIsReportedAndAskedNextTime) {
    Phone d;
    d.online = false;
    for (int launch = 1; launch <= 3; ++launch) AppRun run(d);
    d.online = true;
    AppRun run(d);
    EXPECT_TRUE(run.service.promptShowing());
    d.online = false;
    AppRun offline(d);
    EXPECT_FALSE(offline.service.promptShowing());
    EXPECT_EQ(offline.log.lines.back(), "[Rating] Prompt could not be shown (internet connection?)");
}

TEST(Rating, TheDayCountsHoldThePromptBack) {
    Phone d;
    SimulatedRatingService service(RatingPlatform{d.store, d.pages, "", [] { return true; }, [&d] { return d.today; }});
    // The numbers ask for 2 days since the first launch, 1 launch, and 3 days after a Later. So
    // day 1 is too early and day 2 shows the prompt; after the Later, day 4 is too early and day 5
    // shows it again.
    service.create({"id", "t", "m", "r", "l", "n", 2, 1, 3});
    const struct {
        int day;
        bool shown;
        bool later;
    } launches[] = {{0, false, false}, {1, false, false}, {2, true, true}, {4, false, false}, {5, true, false}};
    for (const auto& l : launches) {
        d.today = 20000 + l.day;
        service.reportLaunch();
        EXPECT_EQ(service.promptShowing(), l.shown) << "day " << l.day;
        if (l.later) service.choose(RatingEvent::Later);
    }
}

// A value of the wrong type is read as if it were missing: "many" launches count as none, and this
// launch makes 1. A first day after today is replaced by today.
TEST(Rating, CountsFromAWrongStoreAreReadSafely) {
    Phone d;
    d.store.set("launches", Value("many"));
    d.store.set("answered", Value(7));
    d.store.set("firstDay", Value(99999999));  // a day in the future
    AppRun run(d);
    EXPECT_FALSE(run.service.promptShowing());
    EXPECT_EQ(d.store.get("launches"), Value(1));
    EXPECT_EQ(d.store.get("firstDay"), Value(d.today));
}

TEST(Rating, WithoutTheServiceOnlyTheLinesAreWritten) {
    // Fails the test if Rating goes beyond asking for support and version. A refused start must
    // neither set a listener nor create the prompt, and the later page request must stop at its
    // log line.
    struct Unsupported final : RatingService {
        bool supported() const override { return false; }
        std::string version() const override { return "none"; }
        void setListener(Listener) override { ADD_FAILURE() << "not to be used"; }
        void create(const RatingSetup&) override { ADD_FAILURE() << "not to be used"; }
        void reportLaunch() override { ADD_FAILURE() << "not to be used"; }
        void showRatingsPageNow() override { ADD_FAILURE() << "not to be used"; }
    } service;
    RecordingLog log;
    Rating rating(service, log);
    rating.start();
    rating.showRatingsPageNow();
    EXPECT_EQ(log.take(), (Lines{"[Rating] Rating is not supported on this platform; only mobile systems have it.",
                                 "[Rating] Showing ratings page now..."}));
}

}  // namespace
}  // namespace lv
