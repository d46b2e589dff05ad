/*
 * Checks the static event functions against the device bound in the test root: the functions write
 * to that device, and the tests read back what its analytics and attribution sinks recorded. The
 * client's API stage decides whether analytics events get through, while attribution events ignore
 * it. Without a root the calls must end in a log entry and nothing else.
 */
#include "common/AnalyticsFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RootFixture.h"
#include "common/AttributionFunctions.h"
#include "device/Device.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using common::AnalyticsFunctions;
using common::AttributionFunctions;
using Parameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsFunctionsTest : public testsupport::RootFixture {
protected:
    device::Device& device() { return *get<device::Device>(); }
    const std::vector<device::AnalyticsEvent>& events() { return device().analytics.events(); }
};

TEST_F(AnalyticsFunctionsTest, OnlyThePreviewStageInAnyCaseSuppressesEvents) {
    struct Case {
        const char* stage;
        bool logged;
    };
    // "previews" shows that the whole word is compared and not a prefix; the three spellings of
    // preview show that letter case does not matter.
    for (const Case& c : {Case{"live", true}, Case{"", true}, Case{"staging", true}, Case{"preview", false},
                          Case{"Preview", false}, Case{"PREVIEW", false}, Case{"previews", true}}) {
        client().setApiStage(c.stage);
        // The device keeps its events from one case to the next, so the three calls below are
        // judged by growth, 3 or 0, and not by the total.
        const std::size_t before = events().size();
        AnalyticsFunctions::TriggerAnalyticsEvent("click_play", "username", "Ada");
        AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters("match_end", {"username", "result"},
                                                                        {"Ada", "won"});
        AnalyticsFunctions::InitializeAnalytics("login_open", "username", "Ada");
        EXPECT_EQ(events().size() - before, c.logged ? 3u : 0u) << "stage '" << c.stage << "'";
    }
}

TEST_F(AnalyticsFunctionsTest, EventsCarryTheirNamesAndParameters) {
    AnalyticsFunctions::TriggerAnalyticsEvent("click_signout", "username", "Ada");
    // Names and values are paired by position, so won lands under result. The third pair is cut
    // off although both lists have it.
    AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
        "match_end", {"username", "result", "ignored"}, {"Ada", "won", "x"});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].name, "click_signout");
    EXPECT_EQ(events()[0].parameters, (Parameters{{"username", "Ada"}}));
    EXPECT_EQ(events()[1].name, "match_end");
    EXPECT_EQ(events()[1].parameters, (Parameters{{"username", "Ada"}, {"result", "won"}}));
}

TEST_F(AnalyticsFunctionsTest, BadCallsAreDroppedOrTrimmedNotFatal) {
    AnalyticsFunctions::TriggerAnalyticsEvent("", "username", "Ada");
    EXPECT_TRUE(events().empty());

    logging::Capture log;
    // One name faces two values: the pair that fits is sent, the spare value is dropped, and the
    // warning names the event. The capture has to exist before this call to catch it.
    AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters("short", {"username"}, {"Ada", "won"});
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].parameters, (Parameters{{"username", "Ada"}}));
    EXPECT_TRUE(log.contains("short", logging::Level::Warning));
}

TEST_F(AnalyticsFunctionsTest, AttributionIsNotGatedByTheStage) {
    client().setApiStage("preview");
    AttributionFunctions::TriggerAttributionEvent("a1b2c3");
    // Neither this call nor the empty token below leaves a record, so the tracked list ends with
    // just a1b2c3.
    AttributionFunctions::triggerAttributionEventWithMultipleParameters("ignored", {"a"}, {"b"});
    AttributionFunctions::TriggerAttributionEvent("");
    EXPECT_EQ(device().attribution.tracked(), std::vector<std::string>{"a1b2c3"});
    EXPECT_TRUE(events().empty());
}

// A plain TEST instead of the fixture, so no root is set up and the functions find no device to
// write to.
TEST(AnalyticsWithoutRoot, NothingBoundMeansNothingLoggedAndNoCrash) {
    logging::Capture log;
    AnalyticsFunctions::TriggerAnalyticsEvent("click_play", "username", "Ada");
    AttributionFunctions::TriggerAttributionEvent("a1b2c3");
    EXPECT_TRUE(log.mentions("no device sink"));
}

}  // namespace
