// The daily missions panel on a scripted backend: what it asks for, the rows it shows, what a claim
// answer changes, and where each mission's action leads.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "ShellStandIn.h"
#include "dailyAchievements/DailyAchievementBootStrap.h"
#include "dailyAchievements/DailyAchievementItemView.h"
#include "dailyAchievements/DailyAchievementView.h"
#include "data/IPlayer.h"
#include "device/Device.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;
using dailyAchievements::v2::DailyAchievementItemView;
using mainmenu::v2::CanvasType;
using nlohmann::json;

// The progress stays at 2 of 5 whatever the flags say, so a row that worked out its state from the
// progress and not from the two flags would fail the tests.
json mission(const std::string& name, bool canClaim, bool isClaimed, int coins = 50) {
    return {{"name", name},        {"title", name + " title"},
            {"description", "Do"}, {"icon", "x"},
            {"rewards", {{"xp", 10}, {"Coins", coins}, {"CrickCoins", 2}}},
            {"targetValue", 5},    {"currentValue", 2},
            {"canClaim", canClaim}, {"isClaimed", isClaimed}};
}

// The balances a claim answer brings along. Only the gold varies, since that is the value the
// tests compare with the player's coins.
json hud(int gold) {
    return {{"honor", 0}, {"playerCrickCoins", 12}, {"xpRank", 3}, {"playerLevel", "Pro"}, {"gold", gold}, {"xp", 210}};
}

class DailyMissionsPanel : public testsupport::RootFixture {
protected:
    // The shell context and the player are in place before the module is built, and one frame runs
    // before the listeners are added. Each listener only appends a word to `events`, so a test can
    // check both which signals fired and in what order.
    DailyMissionsPanel() : RootFixture(true) {
        shell = ioc::makeContext<testsupport::ShellStandInContext>();
        fillPlayer("STORES_FREE_PLAYER");
        dailyAchievements::v2::buildDailyAchievementModule();
        frames(1);
        listeners.push_back(get<main::RateMeEnableSignal>()->scoped([this] { events.emplace_back("rate me"); }));
        listeners.push_back(get<main::MissionChallenegPlaySignal>()->scoped([this] { events.emplace_back("play"); }));
        listeners.push_back(
            get<main::MissionCreateTournamentSignal>()->scoped([this] { events.emplace_back("create tournament"); }));
        listeners.push_back(get<login::OnEnableLoginPanelSignal>()->scoped([this](const bool&) { events.emplace_back("login"); }));
        listeners.push_back(
            get<login::OnEnableRegisterPanelSignal>()->scoped([this](const bool&) { events.emplace_back("register"); }));
    }

    // The type decides whether the panel treats the player as a guest. The 500 coins are the
    // starting balance that later checks build on.
    void fillPlayer(const std::string& type, int coins = 500) {
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"displayName", "Ada"}, {"coins", coins},
                                    {"playerType", type}, {"referralCode", "RC42"}});
    }
    void open() { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::DailyAchievements, true); }
    // Opens the panel and answers its list request with `entries`.
    void showList(const json& entries) {
        open();
        // Opening must have sent a new list request, or the answer would go to some other one. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(transport->last().eventKey, "GetDailyMissions");
        transport->answerScript(transport->last().id, {{"missions", entries}});
        frames(2);
    }
    // Looks the screen up by its path on each call and dereferences the result unchecked, so it
    // can be used only once the module has been built.
    dailyAchievements::v2::DailyAchievementView& view() {
        return *engine::GameObject::find("DailyAchievementBootStrap")
                    ->findChild("DailyAchievementsCanvas/DailyAchievementsScreen")
                    ->getComponent<dailyAchievements::v2::DailyAchievementView>();
    }
    bool shown() { return view().m_mainPanel->activeSelf(); }
    // The shown rows in data order.
    std::vector<DailyAchievementItemView*> rows() {
        // One slot for each mission. Cells whose index lies outside the data are passed over, and
        // a mission without a cell keeps a null slot, so a caller must not assume that a row is
        // there.
        std::vector<DailyAchievementItemView*> out(view().dailyAchievement.size(), nullptr);
        for (auto* cell : view().customVerticalLayout->cells()) {
            if (cell->dataIndex < 0 || static_cast<std::size_t>(cell->dataIndex) >= out.size()) continue;
            out[static_cast<std::size_t>(cell->dataIndex)] = cell->gameObject().getComponent<DailyAchievementItemView>();
        }
        return out;
    }
    int sentOf(const std::string& key) {
        int n = 0;
        // Counts from the start of the test, not from the last call; tests that send the same
        // request repeatedly compare with an earlier count.
        for (const auto& r : transport->sent()) n += r.eventKey == key ? 1 : 0;
        return n;
    }
    int coins() { return get<data::IPlayer>()->meta().coins; }
    // Taps the claim button of the first row and answers the claim with `answer`.
    void claimFirst(const json& answer) {
        // Needs a list already shown with a pressable first row. Otherwise the press sends no
        // claim and the ASSERT below stops the helper.
        rows().at(0)->m_claimBtn->press();
        ASSERT_EQ(transport->last().eventKey, "ClaimMissionRewards");
        transport->answerScript(transport->last().id, answer);
        frames(2);
    }

    // Members are destroyed in reverse order, so the listeners go before `events`, which their
    // callbacks write to, and the shell context goes last.
    std::unique_ptr<ioc::Context> shell;
    std::vector<std::string> events;
    std::vector<ioc::ScopedListener> listeners;
};

TEST_F(DailyMissionsPanel, OpeningAsksWithoutAttributesAndFillsEveryRowWhole) {
    open();
    // A reference to the transport's record, read here before the loop below sends further
    // requests.
    const auto& request = transport->last();
    EXPECT_EQ(request.eventKey, "GetDailyMissions");
    EXPECT_TRUE(request.attributes.items().empty());
    EXPECT_TRUE(request.durable);
    EXPECT_TRUE(shown());

    struct Case {
        bool canClaim, isClaimed;
        bool claimShown, claimPressable, playShown;
        const char* claimLabel;
    };
    // "Claimed" wins over "can claim": with both flags set the row shows the unpressable "Claimed"
    // button. Only with neither flag does the play button take the claim button's place, and then
    // no claim label is expected, hence the null.
    const std::vector<Case> cases{{true, false, true, true, false, "Claim"},
                                  {false, true, true, false, false, "Claimed"},
                                  {true, true, true, false, false, "Claimed"},
                                  {false, false, false, false, true, nullptr}};
    // The same row shows each case after each other case, as a recycled row does.
    for (std::size_t first = 0; first < cases.size(); ++first) {
        // Each round starts one case later: 0 1 2 3, then 1 2 3 0, and so on, sixteen lists in
        // all. State left over from the previous mission, such as a disabled button, would show up
        // here.
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[(first + i) % cases.size()];
            showList(json::array({mission("friendJoin", c.canClaim, c.isClaimed)}));
            DailyAchievementItemView* row = rows().at(0);
            ASSERT_NE(row, nullptr);
            const std::string what = std::to_string(c.canClaim) + "/" + std::to_string(c.isClaimed);
            EXPECT_EQ(row->m_claimBtn->gameObject().activeSelf(), c.claimShown) << what;
            // Label and pressability matter only while the button is visible, and the hidden case
            // has no label to compare with.
            if (c.claimShown) {
                EXPECT_EQ(row->m_claimBtn->interactable(), c.claimPressable) << what;
                EXPECT_EQ(row->m_claimText->text(), c.claimLabel) << what;
            }
            EXPECT_EQ(row->m_playBtn->gameObject().activeSelf(), c.playShown) << what;
            // The play label follows from the mission's name alone, so it is "Share" even in the
            // cases that hide the button.
            EXPECT_EQ(row->m_playText->text(), "Share") << what;
            EXPECT_EQ(row->m_achievementCurrentLevelValueText->text(), "2/5");
            EXPECT_EQ(row->m_DailyachievementRewardCoinsText->text(), "50");
            EXPECT_EQ(row->m_DailyachievementRewardCrickCoinsText->text(), "2");
            EXPECT_EQ(row->m_DailyachievementRewardXPText->text(), "10");
        }
    }
    // An answer without "missions" shows no rows.
    open();
    // Rows are on screen from the loop above, so this also proves that an answer without missions
    // clears the old ones and does not leave them standing.
    transport->answerScript(transport->last().id, json::object());
    frames(2);
    EXPECT_EQ(view().getDataCount(), 0);
}

TEST_F(DailyMissionsPanel, ASuccessfulClaimSetsTheHeadUpValuesOnceAndKeepsTheRowClaimed) {
    showList(json::array({mission("dailyMatch", true, false)}));
    DailyAchievementItemView* row = rows().at(0);
    row->m_claimBtn->press();
    // Taken by value because its id is used for two answers further down, after the button has
    // been pressed again.
    const auto request = transport->last();
    ASSERT_EQ(request.attributes.size(), 2u);
    EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"missionName", std::string("dailyMatch")}));
    EXPECT_EQ(request.attributes.items()[1], (backend::Attribute{"gameName", std::string("Cricket")}));
    // A second tap while the claim is out sends nothing.
    EXPECT_FALSE(row->m_claimBtn->interactable());
    row->m_claimBtn->press();
    EXPECT_EQ(sentOf("ClaimMissionRewards"), 1);

    // The reward and the balance disagree on purpose: the player has 500 coins, so adding the 50
    // would give 550, while the head-up value says 950. The check for 950 therefore proves that
    // the balance is taken over and not added up.
    const json paid = {{"Response", "success"},
                       {"Message", "Daily match: 50 coins claimed"},
                       {"claimResponse", {{"rewards", {{"xp", 10}, {"Coins", 50}, {"CrickCoins", 2}}}, {"HUD", hud(950)}}}};
    transport->answerScript(request.id, paid);
    frames(2);
    EXPECT_EQ(coins(), 950);  // absolute: the backend's balance, whatever it was
    EXPECT_EQ(get<data::IPlayer>()->meta().cricketCoins, 12);
    EXPECT_EQ(get<data::IPlayer>()->meta().playerLevel, "Pro");
    EXPECT_EQ(view().hudCoinsText->text(), "950");
    EXPECT_TRUE(view().rewardsPopup->activeSelf());
    EXPECT_EQ(view().rewardsResponseText->text(), "Daily match: 50 coins claimed");
    // Success is told by colour, more green than red; the refused claims below expect the
    // opposite.
    EXPECT_GT(view().rewardsResponseText->color().g, view().rewardsResponseText->color().r);
    // Nothing has set "RateMe" yet in this test, so the first successful claim asks for a rating.
    EXPECT_EQ(events, std::vector<std::string>{"rate me"});
    // The same answer again changes nothing more, and the row stays claimed with no list fetched.
    transport->answerScript(request.id, paid);
    frames(2);
    EXPECT_EQ(coins(), 950);
    EXPECT_EQ(row->m_claimText->text(), "Claimed");
    // Still the one request from opening the panel: after a success the row is marked locally, and
    // only a refused or failed claim fetches the list again.
    EXPECT_EQ(sentOf("GetDailyMissions"), 1);
    // The popup shrinks away after four seconds and a quarter.
    for (int i = 0; i < 4 * 60; ++i) runtime.step(1.f / 60.f);
    EXPECT_TRUE(view().rewardsPopup->activeSelf());
    // 240 frames make 4 seconds, when the popup must still be there. Thirty more bring it to 4.5
    // seconds, past the 4.25 at which it should be gone.
    for (int i = 0; i < 30; ++i) runtime.step(1.f / 60.f);
    EXPECT_FALSE(view().rewardsPopup->activeSelf());

    // With "RateMe" at 1 no rate-us request.
    runtime.preferences().setInt("RateMe", 1);
    showList(json::array({mission("dailyMatch", true, false)}));
    claimFirst(paid);
    // `events` is never emptied in this test, so the single entry is the one from the first claim
    // and the second claim added none.
    EXPECT_EQ(events, std::vector<std::string>{"rate me"});
}

// Three ways for a claim to fail, with one outcome. "SUCCESS" in capitals counts as a refusal
// because the word is matched exactly, and its head-up value of 5 must then be ignored: the coins
// stay at 500.
TEST_F(DailyMissionsPanel, ARefusedOrFailedClaimIsShownRedAndTheListFetchedAgainAfterAFifthOfASecond) {
    struct Case {
        const char* what;
        std::optional<json> answer;  // none: the backend reports an error
    };
    const std::vector<Case> cases{
        {"failure", json{{"Response", "failure"}, {"Message", "Complete the mission first"}}},
        {"upper case", json{{"Response", "SUCCESS"}, {"Message", "odd"}, {"claimResponse", {{"HUD", hud(5)}}}}},
        {"error", std::nullopt},
    };
    for (const Case& c : cases) {
        showList(json::array({mission("dailyMatch", true, false)}));
        rows().at(0)->m_claimBtn->press();
        if (c.answer) {
            transport->answerScript(transport->last().id, *c.answer);
        } else {
            transport->answerError(transport->last().id, {{"missionName", "UNKNOWN"}});
        }
        // Taken after the answer but before any frame has run, so that a fetch made too early
        // would be counted as a difference.
        const int lists = sentOf("GetDailyMissions");
        runtime.step(1.f / 60.f);
        EXPECT_EQ(coins(), 500) << c.what;
        EXPECT_TRUE(view().rewardsPopup->activeSelf()) << c.what;
        EXPECT_GT(view().rewardsResponseText->color().r, view().rewardsResponseText->color().g) << c.what;
        // Engine time: nothing at 0.15 s, the fetch once 0.2 s have passed.
        runtime.step(0.15f);
        EXPECT_EQ(sentOf("GetDailyMissions"), lists) << c.what;
        runtime.step(0.06f);
        EXPECT_EQ(sentOf("GetDailyMissions"), lists + 1) << c.what;
        EXPECT_TRUE(shown()) << c.what;
        // The backend still reports the mission as claimable, so the fetched list has to give the
        // row back its pressable "Claim" button and the player can try again.
        transport->answerScript(transport->last().id, {{"missions", json::array({mission("dailyMatch", true, false)})}});
        frames(2);
        EXPECT_EQ(rows().at(0)->m_claimText->text(), "Claim") << c.what;
        EXPECT_TRUE(rows().at(0)->m_claimBtn->interactable()) << c.what;
    }
    // None of the failures may lead to a rating request, though "RateMe" is unset here too.
    EXPECT_TRUE(events.empty());
}

// The guest check comes before any request or action. A tap on claim or play only raises the login
// popup, and the row keeps its pressable "Claim" since no claim is out.
TEST_F(DailyMissionsPanel, AGuestIsOfferedLoginAndNothingIsSentOrMarked) {
    fillPlayer("STORE_GUEST_PLAYER");
    showList(json::array({mission("dailyMatch", true, false), mission("unlockCard", false, false)}));
    for (int i = 0; i < 3; ++i) {  // opening and closing leaves one handler on each button
        view().homeButton->press();
        EXPECT_FALSE(shown());
        showList(json::array({mission("dailyMatch", true, false), mission("unlockCard", false, false)}));
    }
    rows().at(0)->m_claimBtn->press();
    EXPECT_TRUE(view().m_guestUserLoginPopup->activeSelf());
    EXPECT_EQ(sentOf("ClaimMissionRewards"), 0);
    EXPECT_EQ(rows().at(0)->m_claimText->text(), "Claim");
    EXPECT_TRUE(rows().at(0)->m_claimBtn->interactable());
    // Hidden by hand, so that the next check can pass only if the play button raises the popup
    // itself.
    view().m_guestUserLoginPopup->setActive(false);
    rows().at(1)->m_playBtn->press();
    EXPECT_TRUE(view().m_guestUserLoginPopup->activeSelf());
    EXPECT_TRUE(events.empty());  // no action taken
    view().m_guestLoginBtn->press();
    view().m_guestRegiserBtn->press();
    // Exactly one entry for each button. Had the three rounds of closing and opening added
    // handlers, "login" or "register" would appear several times.
    EXPECT_EQ(events, (std::vector<std::string>{"login", "register"}));
}

// Runs each mission name through the play button and checks four effects together: the screen
// asked for, the signals fired, whether the panel closes, and whether something is shared.
// Creating a tournament does two of them, screen and signal. "scoreThirtyRuns" is a name the panel
// doesn't know, and it must do nothing and leave the panel open.
TEST_F(DailyMissionsPanel, EachMissionTypeLeadsToWhereItIsDone) {
    struct Case {
        const char* name;
        std::optional<CanvasType> screen;  // the screen asked for
        std::vector<std::string> events;
        bool stays;  // the panel stays open
        bool shares;
    };
    const std::vector<Case> cases{
        {"dailyMatch", std::nullopt, {"play"}, false, false},
        {"fiveChallenges", std::nullopt, {"play"}, false, false},
        {"fiveChallengesWin", std::nullopt, {"play"}, false, false},
        {"tenChallengesWin", std::nullopt, {"play"}, false, false},
        {"playTenFriendMatches", CanvasType::FriendChallenge, {}, false, false},
        {"playWithTwoUniqueFriends", CanvasType::FriendChallenge, {}, false, false},
        {"winTenFriendMatches", CanvasType::FriendChallenge, {}, false, false},
        {"updateTwoCards", CanvasType::Deck, {}, false, false},
        {"unlockCard", CanvasType::Deck, {}, false, false},
        {"joinTournament", CanvasType::Tournment, {}, false, false},
        {"tenTournamentMatches", CanvasType::Tournment, {}, false, false},
        {"tenTournamentMatchesWin", CanvasType::Tournment, {}, false, false},
        {"createAPrivateTournament", CanvasType::Tournment, {"create tournament"}, false, false},
        {"createFivePrivateTournaments", CanvasType::Tournment, {"create tournament"}, false, false},
        {"winACampaignMatch", CanvasType::Campaign, {}, false, false},
        {"friendJoin", std::nullopt, {}, true, true},
        {"scoreThirtyRuns", std::nullopt, {}, true, false},
    };
    // The share sheet keeps its list across the cases, so each case compares with the size just
    // before its own tap.
    auto& shares = get<device::Device>()->shareSheet;
    for (const Case& c : cases) {
        showList(json::array({mission(c.name, false, false)}));
        // Cleared after showList, not before, because opening the panel sends a canvas signal of
        // its own.
        events.clear();
        canvases.clear();
        const std::size_t sharedBefore = shares.shares().size();
        rows().at(0)->m_playBtn->press();
        frames(1);
        std::optional<CanvasType> asked;
        // Keeps the last screen that was asked to show. Requests to hide are no destination, and
        // neither are the panel itself and the main menu.
        for (const auto& [type, show] : canvases) {
            if (show && type != CanvasType::DailyAchievements && type != CanvasType::MainMenu) asked = type;
        }
        EXPECT_EQ(asked, c.screen) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(shown(), c.stays) << c.name;
        EXPECT_EQ(shares.shares().size(), sharedBefore + (c.shares ? 1u : 0u)) << c.name;
    }
    // back() on an empty list is undefined, so the test stops here if nothing was shared.
    ASSERT_FALSE(shares.shares().empty());
    const std::string& text = shares.shares().back().text;
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // text.
    EXPECT_EQ(text.rfind("Hi,\nI loved playing Stumpwell game.", 0), 0u);
    EXPECT_NE(text.find("Use the following Code while registering: RC42.\n\nIf you have not installed Stumpwell, install "
                        "using this link:\n "),
              std::string::npos);

    // Without a referral code the invitation leaves out the sentence that asks for one.
    get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"displayName", "Ada"}, {"playerType", "STORES_FREE_PLAYER"}});
    // The profile filled in just above has no referral code, so the RC42 of the earlier fill must
    // not linger in this invitation.
    showList(json::array({mission("friendJoin", false, false)}));
    rows().at(0)->m_playBtn->press();
    frames(1);
    const std::string plain = shares.shares().back().text;
    EXPECT_EQ(plain.find("Code"), std::string::npos);
    // The text must close up where the sentence was: "have fun." is followed by one blank line and
    // then the install part.
    EXPECT_NE(plain.find("have fun.\n\nIf you have not installed Stumpwell"), std::string::npos);
}

}  // namespace
