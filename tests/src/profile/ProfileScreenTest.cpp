// The statistics screen on a scripted backend: which name it asks for, what it shows of the answer,
// and what a failed request leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "data/IPlayer.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "profile/ProfileBootStrap.h"
#include "profile/ProfileView.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;


// Several values sit on an edge: an honour rank of 0, not-outs and bowling averages where the
// player equals the highest, and a level list of two entries. Strike rate, economy and other
// sections are left out, so the screen also has to cope with gaps.
constexpr const char* kAnswer = R"({"profile": {
    "profileInfo": {"profilePic": "default", "playerName": "Bob", "playerLevel": "Gully", "playerHonorRank": 0},
    "matchStats": {"Challenges": {"wins": 1, "losses": 1, "draws": 2}, "Tournaments": {"wins": 0, "losses": 0, "draws": 0}},
    "battingStats": {"matches": {"highestMatchesCount": 9, "playerTotalMatches": 7},
                     "runs": {"highestRuns": 900, "playerTotalRuns": 120},
                     "notOuts": {"highestTotalNotOuts": 2, "playerTotalNotOuts": 2}},
    "bowlingStats": {"bowlingAvg": {"highestBowlingAvg": 12.5, "playerBattingAvg": 12.5}},
    "winningStreak": 3,
    "playerLevels": [{"level": "Beginner", "value": 0}, {"level": "Gully", "value": 250}]}})";

class ProfileScreen : public testsupport::RootFixture {
protected:
    ProfileScreen() : RootFixture(true) {
        // The player is filled before the module is built, so the data is in place whenever the
        // screen first reads it. The mixed case of the address makes the lower-casing in the
        // request visible.
        fillPlayer("Ada@Example.COM");
        profile::v2::buildProfileModule();
        frames(1);
    }

    void fillPlayer(const std::string& email) {
        get<data::IPlayer>()->fill(
            {{"playerId", "p-1"}, {"email", email}, {"userName", "ada_bat"}, {"displayName", "Ada"}});
    }

    // Opening goes through the canvas signal and not through the view, so the tests cover the
    // bindings between the signal and the request as well.
    void show(bool enable) { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Profile, enable); }

    // Paths are relative to the module's root object, which is looked up by name on each call.
    engine::GameObject& object(std::string_view path) {
        engine::GameObject* found = engine::GameObject::find("ProfileBootStrap")->findChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    profile::v2::ProfileView& view() {
        return *object("ProfileCanvas/ProfileScreen").getComponent<profile::v2::ProfileView>();
    }
    std::string text(std::string_view path) { return object(path).getComponent<engine::Text>()->text(); }
    bool shown(std::string_view path) { return object(path).activeInHierarchy(); }

    // The user names of the statistics requests sent so far.
    std::vector<std::string> requestedNames() {
        std::vector<std::string> names;
        for (const auto& request : transport->sent()) {
            // A statistics request without a user name is listed as "?", so it fails the
            // comparison instead of dropping out of the list unnoticed.
            if (request.eventKey == "GetPlayerStats") names.push_back(request.attributes.getString("userName").value_or("?"));
        }
        return names;
    }

    using Splash = RootFixture::Splash;
    static constexpr const char* body = "ProfileCanvas/ProfileScreen/Body";
    // This path ends with a slash and the one above does not, because the tests append the names
    // of child objects to it.
    static constexpr const char* content = "ProfileCanvas/ProfileScreen/Body/Content/";
};

// Four openings send four names: the own address in lower case, the handed-over "Bob" as it
// stands, the own address again, and the user name once the address is empty.
TEST_F(ProfileScreen, OpeningAsksForTheOwnStatisticsAndAHandedOverNameOnlyOnce) {
    show(true);
    EXPECT_TRUE(shown(body));
    const auto& request = transport->last();
    EXPECT_EQ(request.eventKey, "GetPlayerStats");
    // The count is asserted before the attributes are read by index. Their order is part of the
    // check, with the game name first.
    ASSERT_EQ(request.attributes.size(), 2u);
    EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"gameName", std::string("Cricket")}));
    EXPECT_EQ(request.attributes.items()[1], (backend::Attribute{"userName", std::string("ada@example.com")}));
    EXPECT_TRUE(request.durable);

    get<game::v2::IMatchInfo>()->setGamewallProfilename("Bob");
    show(true);
    // The handed-over name is used up by the opening that reads it. If it stayed, the next opening
    // would ask for Bob again instead of the own statistics.
    EXPECT_EQ(get<game::v2::IMatchInfo>()->gamewallProfilename(), "");
    show(true);
    show(false);  // hides and asks nothing
    EXPECT_FALSE(shown(body));
    fillPlayer("");  // without an e-mail the user name is asked for, unchanged
    show(true);
    EXPECT_EQ(requestedNames(), (std::vector<std::string>{"ada@example.com", "Bob", "ada@example.com", "ada_bat"}));
}

// The answer is given for the id of the last request sent, so the screen has to be opened first.
// The frames after it let the answer arrive and the view update before anything is read.
TEST_F(ProfileScreen, AnAnswerFillsHeaderLevelsChartsAndBars) {
    show(true);
    transport->answerScript(transport->last().id, nlohmann::json::parse(kAnswer));
    frames(2);
    EXPECT_EQ(text(std::string(content) + "Header/PlayerName"), "Bob");
    EXPECT_EQ(text(std::string(content) + "Header/PlayerLevel"), "Gully");
    // A rank of 0 is shown as "NA" and not as a number.
    EXPECT_EQ(text(std::string(content) + "Header/HonorRank"), "NA");
    EXPECT_EQ(text(std::string(content) + "Header/WinningStreak"), "Streak: 3");
    EXPECT_EQ(text(std::string(content) + "Charts/ChallengeChart/Draws"), "D: 2");
    EXPECT_EQ(text(std::string(content) + "Charts/ChallengeChart/Wins"), "W: 1");
    EXPECT_EQ(view().m_playerlevelDataSlider->value(), 3250.f);  // Gully's 250 on its base of 3000
    EXPECT_EQ(view().m_playervalueText[1]->text(), "250");
    EXPECT_EQ(view().m_playerlevelText[2]->text(), "Club");  // rows beyond the list keep theirs

    const auto& wedges = view().CircleItemView->challengeWedges();
    ASSERT_EQ(wedges.size(), 3u);
    // The draws come first with 2 of 4 matches, which fills half the circle. Wins and losses take
    // a quarter each, so the third wedge starts after three quarters, at -270 degrees.
    EXPECT_FLOAT_EQ(wedges[0]->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(wedges[2]->gameObject().transform().localEulerAngles().z, -270.f);

    frames(120);  // every player bar has filled by now
    const auto& runs = view().m_bars[static_cast<int>(profile::v2::Statistic::Runs)];
    EXPECT_EQ(runs.player.slider->value(), 120.f);
    EXPECT_EQ(runs.player.text->text(), "120");
    EXPECT_EQ(runs.highest.slider->maxValue(), 900.f);  // the batting scale
    EXPECT_TRUE(runs.highest.text->gameObject().activeSelf());
    // The player's 2 not-outs equal the highest 2, while the 120 runs stay below 900 and leave the
    // highest number showing.
    const auto& notOuts = view().m_bars[static_cast<int>(profile::v2::Statistic::NotOuts)];
    EXPECT_FALSE(notOuts.highest.text->gameObject().activeSelf());  // reached: its number goes
    const auto& average = view().m_bars[static_cast<int>(profile::v2::Statistic::BowlingAvg)];
    EXPECT_FALSE(average.highest.text->gameObject().activeSelf());  // equal bowling average
    // The average of 12.5 is a tie between 12 and 13, and rounding goes to the even one.
    EXPECT_EQ(average.player.text->text(), "12");

    // A second answer replaces the wedges instead of piling new ones on the old.
    show(true);
    transport->answerScript(transport->last().id, nlohmann::json::parse(kAnswer));
    frames(2);
    EXPECT_EQ(view().CircleItemView->challengeWedges().size(), 3u);
    // The size of the wedge list alone would not reveal old wedges still visible in the scene, so
    // the active children of the pie are counted too.
    std::size_t live = 0;
    engine::GameObject& pie = object(std::string(content) + "Charts/ChallengeChart/Pie");
    for (std::size_t i = 0; i < pie.childCount(); ++i) live += pie.child(i).activeSelf() ? 1 : 0;
    EXPECT_EQ(live, 3u);
}

// The first answer puts Bob on the screen, which gives the failed requests after it something they
// must leave in place.
TEST_F(ProfileScreen, AFailedOrUnsentRequestHidesTheSpinnerAndLeavesTheScreen) {
    show(true);
    transport->answerScript(transport->last().id, nlohmann::json::parse(kAnswer));
    frames(2);
    // The first round has recorded its own spinner events. Clearing them lets the comparison
    // demand exactly one show followed by one hide.
    splashes.clear();
    show(true);
    transport->answerError(transport->last().id, {{"userName", "UNKNOWN"}});
    frames(2);
    EXPECT_EQ(splashes, (std::vector<Splash>{{spalsh::SplashType::Spinner, true}, {spalsh::SplashType::Spinner, false}}));
    EXPECT_EQ(text(std::string(content) + "Header/PlayerName"), "Bob");

    splashes.clear();
    // The failure has to be armed before the screen opens, because opening is what sends the
    // request.
    transport->failNextSend();
    show(true);
    frames(1);  // the client reports the failed send with the next delivery
    EXPECT_EQ(splashes, (std::vector<Splash>{{spalsh::SplashType::Spinner, true}, {spalsh::SplashType::Spinner, false}}));

    // A partial record shows, with zeros for what it lacks.
    show(true);
    // The nested braces build objects, since each inner pair starts with a string key. The record
    // has a name and nothing else, so the streak falls from Bob's 3 to 0 instead of keeping the
    // old text.
    transport->answerScript(transport->last().id, {{"profile", {{"profileInfo", {{"playerName", "Carl"}}}}}});
    frames(2);
    EXPECT_EQ(text(std::string(content) + "Header/PlayerName"), "Carl");
    EXPECT_EQ(text(std::string(content) + "Header/WinningStreak"), "Streak: 0");
}

TEST_F(ProfileScreen, TheContextBuildsEverythingItBinds) {
    ioc::Context* context = ioc::contextFor(view().gameObject());
    ASSERT_NE(context, nullptr);
    // The validation returns what it finds wrong with the bindings, so an empty result is the
    // passing one.
    EXPECT_TRUE(context->validate().empty());
}

}  // namespace
