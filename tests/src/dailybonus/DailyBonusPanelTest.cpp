// The daily bonus panel on a scripted backend: the countdown on the engine's clock, the claim and its
// rewards, and when the panel opens by itself.

#include <gtest/gtest.h>

#include <string>

#include "LayoutChecks.h"
#include "RootFixture.h"
#include "dailybonus/DailyBonusBootStrap.h"
#include "dailybonus/DailyBonusView.h"
#include "data/IPlayer.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Preferences.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;
using nlohmann::json;

// Days before index `claimed` are claimed, and the day at that index is the one that can be
// claimed, if `todayClaimable` is set. With `claimed` at 2, days 1 and 2 are done and day 3 is
// open. The values rise by 25, from "50" on day 1 to "175" on day 6, and are sent as text. Day 7
// is not in the list but comes as the week's bonus.
json calendar(float remaining, bool todayClaimable, int claimed = 0) {
    json days = json::array();
    for (int i = 0; i < 6; ++i) {
        days.push_back({{"day", i + 1}, {"type", "Coin"}, {"value", std::to_string(50 + 25 * i)},
                        {"isAvailableToClaim", todayClaimable && i == claimed}, {"isClaimed", i < claimed}});
    }
    return {{"remainingTime", remaining},
            {"Message", ""},
            {"ListOfDailyBonus", {{"dayBonus", days}, {"currentWeekBonus", {{"day", 7}}}, {"specialBonus", json::array()}}}};
}

class DailyBonusPanel : public testsupport::RootFixture {
protected:
    // Tutorial state and player come before the module, because the panel decides at its start
    // whether to fetch the calendar. A test that needs other values has to pass them in here;
    // setting them in its body would be too late for that first fetch.
    explicit DailyBonusPanel(const std::string& tutorial = "", const std::string& type = "STORES_FREE_PLAYER")
        : RootFixture(true) {
        if (!tutorial.empty()) runtime.preferences().setString("playTutorial", tutorial);
        fillPlayer(type);
        dailybonus::v2::buildDailyBonusModule();
        frames(1);
    }

    void fillPlayer(const std::string& type, int coins = 500, int gameCoins = 200) {
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"displayName", "Ada"}, {"coins", coins},
                                    {"gameCoins", gameCoins}, {"playerType", type}});
    }
    // Counts since the fixture was built, so a fetch made at the start is included.
    int fetches() {
        int n = 0;
        for (const auto& r : transport->sent()) n += r.eventKey == "GetDailyBonusList" ? 1 : 0;
        return n;
    }
    void open() { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::DailyBonus, true); }
    void answerCalendar(const json& answer) {
        // The calendar request must be the latest one sent, so this follows an open() or a fetch
        // the panel made itself.
        ASSERT_EQ(transport->last().eventKey, "GetDailyBonusList");
        transport->answerScript(transport->last().id, answer);
        frames(2);
    }
    void claimWith(const json& answer) {
        // Needs a calendar that makes the button pressable; otherwise no claim goes out and the
        // ASSERT below ends the helper.
        view().m_claimButton->press();
        ASSERT_EQ(transport->last().eventKey, "ClaimDailyBonus");
        transport->answerScript(transport->last().id, answer);
        frames(2);
    }
    dailybonus::v2::DailyBonusView& view() {
        return *engine::GameObject::find("DailyBonusBootStrap")
                    ->findChild("DailyBonusCanvas/DailyBonusScreen")
                    ->getComponent<dailybonus::v2::DailyBonusView>();
    }
    // Asks for the whole chain of parents, so the panel counts as hidden when something above it
    // is switched off.
    bool panelShown() { return view().m_mainPanel->activeInHierarchy(); }
    // Runs the engine clock on by `seconds` in frames of a tenth of a second.
    void runSeconds(float seconds) {
        // The added half rounds to the nearest frame count, as the cast alone would cut a product
        // just under a whole number down by one frame.
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) runtime.step(0.1f);
    }
};

TEST_F(DailyBonusPanel, TheCountdownShowsTheTimeLeftAndFetchesAgainAtZero) {
    open();
    EXPECT_EQ(transport->last().attributes.items()[0], (backend::Attribute{"gameCode", std::string("Cricket")}));
    answerCalendar(calendar(3725.f, false, 1));
    EXPECT_TRUE(view().m_timerText->gameObject().activeSelf());
    // 3725 seconds are one hour (3600), two minutes (120) and five seconds.
    EXPECT_EQ(view().m_timerText->text(), "01:02:05");
    EXPECT_FALSE(view().m_claimButton->interactable());
    runSeconds(1.f);
    EXPECT_EQ(view().m_timerText->text(), "01:02:04");
    ASSERT_EQ(fetches(), 1);
    // Together with the second before, this runs past zero. The timer goes and the button becomes
    // pressable from the countdown alone: the calendar had said that nothing was claimable, and
    // the new request is still unanswered.
    runSeconds(3725.f);
    EXPECT_FALSE(view().m_timerText->gameObject().activeSelf());
    EXPECT_TRUE(view().m_claimButton->interactable());
    EXPECT_EQ(fetches(), 2);  // the calendar again, once
    // With that request left open, further frames at zero must not send another one each.
    runSeconds(5.f);
    EXPECT_EQ(fetches(), 2);
}

TEST_F(DailyBonusPanel, NoTimeLeftShowsNoTimerAndAClaimableDayOpensThePanel) {
    open();
    // Hidden again while the request is out, so the panel can be visible later only because the
    // answer opened it.
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::DailyBonus, false);
    answerCalendar(calendar(0.f, true, 2));
    EXPECT_FALSE(view().m_timerText->gameObject().activeSelf());
    EXPECT_TRUE(view().m_claimButton->interactable());
    EXPECT_TRUE(panelShown());  // shown by the claimable day
    EXPECT_TRUE(view().isDailyBonusActiveIndication->gameObject().activeSelf());
    EXPECT_EQ(view().m_days[2]->m_dailyBonusDayText->text(), "Day 3");
    // The backend's type "Coin" is shown as "Coins".
    EXPECT_EQ(view().m_days[2]->m_dailyBonusRewardTypeText->text(), "Coins");
    EXPECT_TRUE(view().m_days[2]->m_dailyBonusAvailableImage->gameObject().activeSelf());
    EXPECT_TRUE(view().m_days[0]->m_dailyBonusClaimedImage->gameObject().activeSelf());
    // Index 6 is the week's bonus, which stays locked while earlier days are open.
    EXPECT_TRUE(view().m_days[6]->m_dailyBonusLockImage->gameObject().activeSelf());
}

// As a person sees the panel: opaque over the hub, every day's cell and text within its place, and the
// week's last day saying what it is rather than standing empty.
TEST_F(DailyBonusPanel, EveryDayShowsWithinItsCellOverAnOpaqueScreen) {
    open();
    answerCalendar(calendar(0.f, true, 2));
    engine::GameObject& body = *view().m_mainPanel;
    // An alpha below one would let the hub's own texts mix with the panel.
    EXPECT_EQ(body.getComponent<engine::Image>()->color().a, 1.f) << "the hub must not show through";
    layoutchecks::expectLaidOut(body);
    layoutchecks::expectReachable(runtime, body);
    const auto& week = *view().m_days[6];
    EXPECT_EQ(week.m_dailyBonusDayText->text(), "Day 7");
    // Joined before comparing, so the test fixes what is read on the cell and not which of the two
    // texts holds which word.
    EXPECT_EQ(week.m_dailyBonusRewardText->text() + " " + week.m_dailyBonusRewardTypeText->text(), "Week bonus");
}

// The waiting-bonus marker sits on the button it is built on (the hub's Daily bonus button), so it
// shows with that button only, never alone over other screens.
class DailyBonusMarker : public testsupport::RootFixture {
protected:
    // Derives from the root fixture directly, since the module must be built with a button as
    // holder and DailyBonusPanel has already built it without one.
    DailyBonusMarker() : RootFixture(true) {}
};

TEST_F(DailyBonusMarker, SitsInTheCornerOfItsHolder) {
    engine::GameObject& canvas = engine::GameObject::createUi("Hub");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& button = canvas.addUiChild("DailyBonusButton");
    button.rectTransform()->setSizeDelta({216.f, 90.f});
    dailybonus::v2::buildDailyBonusModule(nullptr, &button);
    engine::GameObject* marker = button.findChild("BonusWaiting");
    ASSERT_NE(marker, nullptr);
    // Switched on by hand, as no calendar arrives in this test; what follows then depends on place
    // and parent alone.
    marker->setActive(true);
    EXPECT_TRUE(layoutchecks::within(marker->rectTransform()->worldRect(), button.rectTransform()->worldRect()));
    EXPECT_FALSE(marker->getComponent<engine::Image>()->raycastTarget()) << "the button under it keeps its taps";
    button.setActive(false);
    // The marker's own flag is still on; it disappears only because its parent is off.
    EXPECT_FALSE(marker->activeInHierarchy());
}

// The player starts with 500 coins, so a reward of "50" must give 550. A second press before the
// answer would pay twice if it were sent, which is why the button locks on the first.
TEST_F(DailyBonusPanel, ACoinClaimPaysOnceAndTheButtonWaitsForTheAnswer) {
    open();
    answerCalendar(calendar(0.f, true));
    EXPECT_FALSE(view().coinsCaption->activeSelf()) << "no caption over an empty total";
    view().m_claimButton->press();
    EXPECT_FALSE(view().m_claimButton->interactable());
    view().m_claimButton->press();  // not pressable: no second claim
    int claims = 0;
    for (const auto& r : transport->sent()) claims += r.eventKey == "ClaimDailyBonus" ? 1 : 0;
    ASSERT_EQ(claims, 1);
    // The second press sent nothing, so the latest request is still the one claim.
    transport->answerScript(transport->last().id, {{"Message", "Day 1: 50 coins"}, {"Type", 0}, {"Value", "50"}});
    frames(2);
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 550);
    EXPECT_EQ(view().m_coinsText->text(), "550");
    EXPECT_TRUE(view().coinsCaption->activeSelf()) << "the total says what it counts";
    EXPECT_TRUE(view().m_rewardPopup->activeSelf());
    EXPECT_EQ(view().m_rewardText->text(), "Day 1: 50 coins");
    EXPECT_TRUE(view().m_coinImage->gameObject().activeSelf());
    EXPECT_FALSE(view().m_cardviewTransform->activeSelf());
    view().m_bonusPopupCloseButton->press();
    EXPECT_FALSE(view().m_rewardPopup->activeSelf());
    // Closing the popup closes the panel behind it too.
    EXPECT_FALSE(panelShown());

    // Letters for an amount pay nothing and still show the popup.
    open();
    answerCalendar(calendar(0.f, true, 1));
    // An amount that can't be read counts as no payment: the balance stays at the 550 from the
    // first claim, and the message is shown all the same.
    claimWith({{"Message", "odd"}, {"Type", 0}, {"Value", "fifty"}});
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 550);
    EXPECT_TRUE(view().m_rewardPopup->activeSelf());
}

// An error answer leaves the balance at 500 and raises no popup, so the player isn't told of a
// reward that was not paid.
TEST_F(DailyBonusPanel, AFailedClaimPaysNothing) {
    open();
    answerCalendar(calendar(0.f, true));
    view().m_claimButton->press();
    transport->answerError(transport->last().id, {{"dailyBonus", "ALREADY_CLAIMED"}});
    frames(2);
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 500);
    EXPECT_FALSE(view().m_rewardPopup->activeSelf());
}

TEST_F(DailyBonusPanel, ACardRewardShowsTheCardWithoutArtWhenNotOwned) {
    open();
    answerCalendar(calendar(0.f, true));
    // For a card, "Value" holds its name and not an amount, so it must not reach the coin
    // arithmetic and the balance stays at 500.
    claimWith({{"Message", "A card"}, {"Type", 5}, {"Value", "Ace Batter"}, {"LevelName", "Rare"}});
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 500);
    EXPECT_TRUE(view().m_cardviewTransform->activeSelf());
    EXPECT_FALSE(view().m_coinImage->gameObject().activeSelf());
    EXPECT_EQ(view().m_cardNameText->text(), "Ace Batter");
    EXPECT_EQ(view().m_cardLevelText->text(), "Rare");
}

class GuestDailyBonusPanel : public DailyBonusPanel {
protected:
    // The guest type goes through the constructor so that the module already starts with a guest.
    GuestDailyBonusPanel() : DailyBonusPanel("", "STORE_GUEST_PLAYER") {}
};

// Where the sum starts depends on the stored amount. With 10 stored, the profile's 200 game coins
// are used and 200 + 50 gives 250; with 11, the stored coins count and 11 + 50 gives 61. The
// account's own 500 coins are untouched either way.
TEST_F(GuestDailyBonusPanel, AGuestsCoinsGoToTheStoredGuestCoins) {
    struct Case {
        int stored;
        int result;
    };
    for (const Case& c : {Case{10, 250}, Case{11, 61}}) {
        // Set anew in each round, because the claim writes its result under the same key.
        runtime.preferences().setInt("GuestCoins", c.stored);
        open();
        answerCalendar(calendar(0.f, true));
        claimWith({{"Message", "m"}, {"Type", 0}, {"Value", "50"}});
        EXPECT_EQ(runtime.preferences().getInt("GuestCoins"), c.result) << c.stored;
        EXPECT_EQ(view().m_coinsText->text(), std::to_string(c.result));
        EXPECT_EQ(get<data::IPlayer>()->meta().coins, 500);
    }
}

class StartedDailyBonusPanel : public DailyBonusPanel {
protected:
    // With the tutorial marked as done before the module is built, the panel fetches without being
    // opened.
    StartedDailyBonusPanel() : DailyBonusPanel("True") {}
};

TEST_F(StartedDailyBonusPanel, ARegisteredPlayersStartFetchesAndOpensOnlyForAClaimableDay) {
    // No open() has been called, so this one request comes from the start itself.
    ASSERT_EQ(fetches(), 1);
    answerCalendar(calendar(60.f, false, 1));
    EXPECT_FALSE(panelShown());
    // Lets the 60 seconds run out, which sends the next fetch. The first answer had no claimable
    // day and left the panel closed; the second has one and opens it.
    runSeconds(60.f);
    ASSERT_EQ(fetches(), 2);  // the countdown's fetch
    answerCalendar(calendar(0.f, true, 1));
    EXPECT_TRUE(panelShown());
    view().m_CloseButton->press();
    EXPECT_FALSE(panelShown());
}

// The counterpart of the start above: no tutorial value is stored, so nothing is sent until the
// panel is opened. With no day to claim, the close button then has no effect and the panel stays.
TEST_F(DailyBonusPanel, WithoutTheTutorialDoneNothingIsFetchedAndCloseWaitsForAClaimableDay) {
    EXPECT_EQ(fetches(), 0);
    EXPECT_TRUE(view().isDailyBonusActiveIndication->gameObject().activeSelf());
    open();
    answerCalendar(calendar(100.f, false, 1));
    view().m_CloseButton->press();
    EXPECT_TRUE(panelShown());
}

}  // namespace
