// Match starts from the hub: the hint offer and its purchase, practice, replay, and the return
// from a long absence.

#include <gtest/gtest.h>

#include <chrono>

#include "MainMenuFixture.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "main/MainSignals.h"
#include "notification/SendFailureMessageSignal.h"

namespace mainmenutest {
namespace {

class MainMenuMatchStart : public MainMenuFixture {
protected:
    // Puts the counts into the stored record before the hub is built, so the model and the backend
    // start out equal.
    void startWith(int hints, int coins) {
        start([=](nlohmann::json& r) {
            r["hintTokens"] = hints;
            r["coins"] = coins;
        });
    }
    std::string offerText() { return text(std::string(offer) + "/Box/Message"); }
    game::v2::IMatchInfo& matchInfo() { return *get<game::v2::IMatchInfo>(); }
};

// The match and the offer exclude each other. A row with neither expects that Play starts nothing
// and shows nothing.
struct OfferCase {
    int hints;
    int coins;
    bool matchAtOnce;
    const char* offer;  // nullptr: no offer
};

TEST_F(MainMenuMatchStart, PlayRuleDecidesBetweenMatchOfferAndNothing) {
    // With 2 hints Play starts a match whatever the coins. Below that the offer appears only if
    // the coins cover every missing hint at 50 each: 1 hint needs 50 coins, 0 hints need 100. A
    // count of -1 gets neither a match nor an offer, even with 1000 coins.
    const std::vector<OfferCase> table{
        {2, 0, true, nullptr},
        {1, 49, false, nullptr},
        {1, 50, false, "Spend 50  Coins To Get 1  Hints"},
        {1, 500, false, "Spend 50  Coins To Get 1  Hints"},
        {0, 99, false, nullptr},
        {0, 100, false, "Spend 100  Coins To Get 2  Hints"},
        {-1, 1000, false, nullptr},
    };
    // The hub is built once; the rows then set the counts on the player model, which is what the
    // Play rule reads.
    startWith(0, 0);
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.hints) + " hints, " + std::to_string(c.coins) + " coins");
        matches.clear();
        // Closes an offer left open by the previous row. Otherwise the row with 0 hints and 99
        // coins would still see the one from 1 hint and 500 coins.
        object(offer).setActive(false);
        get<data::IPlayer>()->SetAvailableHintCount(c.hints);
        get<data::IPlayer>()->SetPlayerCoins(c.coins);
        press(std::string(buttons) + "PlayButton");
        EXPECT_TRUE(matchInfo().IsPlayClicked());
        if (c.matchAtOnce) {
            ASSERT_EQ(matches.size(), 1u);
            EXPECT_EQ(matches[0], matchmaking::MatchMakingRequestObject{});
        } else {
            EXPECT_TRUE(matches.empty());
        }
        EXPECT_EQ(visible(offer), c.offer != nullptr);
        if (c.offer) {
            EXPECT_EQ(offerText(), c.offer);
        }
    }
}

TEST_F(MainMenuMatchStart, SkippingTheOfferStartsANormalMatchWithoutHints) {
    // 60 coins cover the 50 for the missing hint, so Play leads to the offer that the test then
    // skips.
    startWith(1, 60);
    press(std::string(buttons) + "PlayButton");
    press(std::string(offer) + "/Box/SkipButton");
    EXPECT_FALSE(visible(offer));
    EXPECT_TRUE(matchInfo().IsHintSkipClicked());
    // Skipping sends nothing to the backend, so the match is requested within the press, without
    // running a frame.
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0], matchmaking::MatchMakingRequestObject{});
}

TEST_F(MainMenuMatchStart, BuyingHintsUpdatesThePlayerAndStartsTheMatch) {
    startWith(0, 150);
    press(std::string(buttons) + "PlayButton");
    press(std::string(offer) + "/Box/BuyButton");
    EXPECT_FALSE(visible(offer));
    EXPECT_TRUE(matches.empty());  // not before the answer
    frames();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0], matchmaking::MatchMakingRequestObject{});
    // Two hints at 50 each take 100 of the 150 coins, which leaves 50 in the model, in the header
    // and in the stored record.
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 50);
    EXPECT_EQ(get<data::IPlayer>()->meta().availableHintCount, 2);
    EXPECT_EQ(text(std::string(hub) + "/Header/Coins"), "50");
    // The header follows the model on every frame. A label that had been set without updating the
    // model would fall back to the old amount here.
    frames(1);
    EXPECT_EQ(text(std::string(hub) + "/Header/Coins"), "50");
    EXPECT_EQ(record()["coins"], 50);
    // The next Play uses the bought count: a match at once.
    press(std::string(buttons) + "PlayButton");
    EXPECT_EQ(matches.size(), 2u);
}

TEST_F(MainMenuMatchStart, RefusedPurchaseTellsThePlayerAndStartsNothing) {
    startWith(0, 150);
    record()["coins"] = 20;  // spent elsewhere since the record was read
    std::vector<std::string> toasts;
    auto toast = get<notification::SendFailureMessageSignal>()->scoped([&](const std::string& m) { toasts.push_back(m); });
    logging::Capture log;
    press(std::string(buttons) + "PlayButton");
    press(std::string(offer) + "/Box/BuyButton");
    frames();
    EXPECT_TRUE(matches.empty());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find("Not enough coins"), std::string::npos);
    EXPECT_TRUE(log.contains("hint purchase failed", logging::Level::Warning));
    // The model keeps the 150 it had, although the record now holds 20: a refused answer does not
    // touch the player.
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 150);
}

TEST_F(MainMenuMatchStart, OnlyAnExactSuccessAnswerCountsAsAPurchase) {
    startWith(0, 150);
    // The comparison is exact and case-sensitive, so "success" in lower case fails just as an
    // empty text does.
    for (const char* response : {"success", "", "FAILURE"}) {
        SCOPED_TRACE(response);
        // The answer is handed straight to the mediator, with 9 hints and 1 coin. These differ
        // from the player's 0 and 150, so a wrongly applied answer would show.
        mediator().onDataResponse({.response = response, .message = "", .hintTokens = 9, .purchasedCost = 0, .playertCoins = 1});
        EXPECT_TRUE(matches.empty());
        EXPECT_EQ(get<data::IPlayer>()->meta().coins, 150);
        EXPECT_EQ(get<data::IPlayer>()->meta().availableHintCount, 0);
    }
    mediator().onDataResponse({.response = "SUCCESS", .message = "", .hintTokens = 2, .purchasedCost = 100, .playertCoins = 50});
    EXPECT_EQ(matches.size(), 1u);
}

TEST_F(MainMenuMatchStart, PracticeButtonRequestsAPracticeMatchForAnyone) {
    // The record is turned into a guest's before the hub is built; practice must start for that
    // player as well.
    start([](nlohmann::json& r) { r["playerType"] = "STORE_GUEST_PLAYER"; });
    press(std::string(buttons) + "NetPracticeButton");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0], practice());
    EXPECT_TRUE(matchInfo().IsNetPracticeClicked());
    // A guest's Play shows the sign-in pop-up instead.
    press(std::string(buttons) + "PlayButton");
    EXPECT_EQ(matches.size(), 1u);
    EXPECT_TRUE(visible("MainMenuCanvas/MainMenuView/LoginPopup"));
}

TEST_F(MainMenuMatchStart, ReplayRepeatsTheLastKindOfStart) {
    // Three hints let every Play start its match at once, so no offer gets in the way of the
    // counting.
    startWith(3, 500);
    auto& replay = *get<main::OnReplayGameSignal>();

    replay.dispatch();
    EXPECT_TRUE(matches.empty());  // nothing was started yet

    press(std::string(buttons) + "PlayButton");
    replay.dispatch();
    // Each press and each replay adds one request, so the replays are the entries at index 1, 3
    // and 5.
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[1], matchmaking::MatchMakingRequestObject{});

    // A practice match after Play: the replay is a practice match too.
    press(std::string(buttons) + "NetPracticeButton");
    replay.dispatch();
    ASSERT_EQ(matches.size(), 4u);
    EXPECT_EQ(matches[3], practice());

    // Play after practice must clear the practice choice again, or the next replay would still be
    // a practice match.
    press(std::string(buttons) + "PlayButton");
    replay.dispatch();
    ASSERT_EQ(matches.size(), 6u);
    EXPECT_EQ(matches[5], matchmaking::MatchMakingRequestObject{});
}

TEST_F(MainMenuMatchStart, ReplayOfTournamentAndCampaignMatches) {
    startWith(3, 500);
    auto& replay = *get<main::OnReplayGameSignal>();
    // The tournament state is set directly on the models, since the replay builds its request from
    // them and needs no earlier press.
    get<data::IPlayer>()->setTournamentId("T-7");
    get<data::IPlayer>()->setIsCardsRetriction(true);
    matchInfo().setIsTournamentClicked(true);
    replay.dispatch();
    ASSERT_EQ(matches.size(), 1u);
    matchmaking::MatchMakingRequestObject tournament;
    tournament.isCardsRestrict = true;
    tournament.tournmentId = "T-7";
    EXPECT_EQ(matches[0], tournament);

    // Only the flag is cleared; the player keeps the tournament id and the card restriction. The
    // expected campaign request has neither, so the replay must choose its fields by the kind of
    // match and not by what happens to be filled in.
    matchInfo().setIsTournamentClicked(false);
    matchInfo().setIsCampaignMatch(true);
    matchInfo().setCampaignMatchId("C-3");
    replay.dispatch();
    ASSERT_EQ(matches.size(), 2u);
    matchmaking::MatchMakingRequestObject campaign;
    campaign.campaignMatchId = "C-3";
    EXPECT_EQ(matches[1], campaign);
}

TEST_F(MainMenuMatchStart, DailyMissionPlayFollowsThePlayRule) {
    // One hint and 50 coins is the case of the Play table that ends in an offer of 1 hint for 50
    // coins, and the mission signal has to arrive at the same offer.
    startWith(1, 50);
    get<main::MissionChallenegPlaySignal>()->dispatch();
    EXPECT_TRUE(matches.empty());
    EXPECT_TRUE(visible(offer));
    EXPECT_EQ(mediator().hintcost(), 50);
    EXPECT_EQ(mediator().hintcount(), 1);
}

class MainMenuAbsence : public MainMenuFixture {
protected:
    void SetUp() override {
        // The clock is replaced before the hub is built, so no time read by the hub comes from the
        // real clock.
        runtime.time().setWallClock([this] { return clock; });
        start();
    }
    // Simulates an absence: the clock moves only between the pause and the return, and a frame
    // after each lets the hub react to it.
    void away(std::chrono::milliseconds length) {
        runtime.notifyPause(true);
        frames(1);
        clock += length;
        runtime.notifyPause(false);
        frames(1);
    }
    // A fixed start 50 years of 365 days after the epoch, so that the results do not depend on
    // when the test runs.
    std::chrono::system_clock::time_point clock{std::chrono::hours(24 * 365 * 50)};
};

TEST_F(MainMenuAbsence, SixtySecondsAwayBringsBackTheLoginPanel) {
    std::vector<spalsh::SplashType> loaders;
    std::vector<float> progress;
    auto p = get<async::ProgressValueStatusSignal>()->scoped([&](const float& v) { progress.push_back(v); });
    // 59.9 seconds is still too short, while exactly 60 seconds below is enough: the limit itself
    // counts as a long absence.
    away(std::chrono::milliseconds(59'900));
    EXPECT_TRUE(sceneRequests.empty());
    EXPECT_TRUE(loginPanels.empty());

    // Drops what building the hub and the short absence recorded, so the last entry checked below
    // belongs to the long one.
    splashes.clear();
    away(std::chrono::seconds(60));
    ASSERT_EQ(sceneRequests.size(), 1u);
    EXPECT_EQ(sceneRequests[0], std::make_pair(async::SceneType::MainMenu, async::SceneLoadType::Unload));
    EXPECT_EQ(loginPanels, std::vector<bool>{true});
    EXPECT_EQ(progress, std::vector<float>{0.f});
    EXPECT_EQ(prefs().getInt("ReLogin"), 1);
    ASSERT_FALSE(splashes.empty());
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::SplashLoader, true}));
}

TEST_F(MainMenuAbsence, AReturnWithoutARecordedPauseIsNoAbsence) {
    // No pause came before this return. With the clock 50 years past the epoch, an unset pause
    // time read as zero would look like a very long absence, so the hub has to tell "never paused"
    // apart.
    runtime.notifyPause(false);
    frames(1);
    EXPECT_TRUE(sceneRequests.empty());
    EXPECT_TRUE(loginPanels.empty());
    EXPECT_EQ(prefs().getInt("ReLogin"), 0);
}

}  // namespace
}  // namespace mainmenutest
