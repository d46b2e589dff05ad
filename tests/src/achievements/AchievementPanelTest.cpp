// The achievements panel on a scripted backend: what it asks for, the rows it shows, and what a claim
// answer pays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "achievements/AchievementBootStrap.h"
#include "achievements/AchievementItemView.h"
#include "achievements/AchievementView.h"
#include "achievements/AchievementsClaimNotificatio.h"
#include "device/Device.h"
#include "engine/Transform.h"
#include "data/IPlayer.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "ioc/SceneView.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;
using achievements::v2::AchievementItemView;
using mainmenu::v2::CanvasType;
using nlohmann::json;

// Builds one list entry as the backend sends it. Currentlevel 1, Levels 5 and achievementValue 5
// are fixed, so a row's target text varies only with `count`. `available` and `claimed` are set
// independently, which lets a test send a pair that disagrees.
json achievement(const std::string& name, bool available, bool claimed, int count = 1,
                 const std::string& rewardType = "Coin", int rewards = 50) {
    return {{"Name", name},          {"Icon", "Matches"},          {"DisplayName", name + " title"},
            {"Description", "Play"}, {"RewardType", rewardType},   {"Currentlevel", 1},
            {"Levels", 5},           {"Rewards", rewards},         {"achievementValue", 5},
            {"CurrentCount", count}, {"IsClaimed", claimed},       {"IsAvailableToClaim", available}};
}

class AchievementPanel : public testsupport::RootFixture {
protected:
    // The player is filled before the module is built, so the panel finds a complete record from
    // its first frame. The rate-us listener is added last and only counts, so a test reads
    // `rateMeAsks` to see how often the request went out.
    AchievementPanel() : RootFixture(true) {
        fillPlayer("STORES_FREE_PLAYER");
        achievements::v2::buildAchievementModule();
        frames(1);
        rateMe = get<main::RateMeEnableSignal>()->scoped([this] { ++rateMeAsks; });
    }

    // Replaces the whole record, so it can be called again to change the player type. `coins` and
    // `gameCoins` differ by default, which tells a test which of the two a text came from. The
    // default 250000 is the base for the claim sums.
    void fillPlayer(const std::string& type, int coins = 250000, int gameCoins = 7) {
        get<data::IPlayer>()->fill({{"playerId", "p-1"},
                                    {"displayName", "Ada"},
                                    {"coins", coins},
                                    {"gameCoins", gameCoins},
                                    {"playerType", type}});
    }

    // The list request goes out within this dispatch: `showList` reads it from the transport
    // without running a frame first.
    void open() { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Achievements, true); }
    // Opens the panel and answers its list request with `entries`.
    void showList(const json& entries) {
        open();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with whatever rows are there.
        ASSERT_EQ(transport->last().eventKey, "PlayerAchievements");
        // The answer is tied to the request by its id. Callers look at the rows only after the two
        // frames that follow.
        transport->answerScript(transport->last().id, {{"listOfAchievements", entries}});
        frames(2);
    }

    achievements::v2::AchievementView& view() {
        return *engine::GameObject::find("AchievementBootStrap")
                    ->findChild("AchievementCanvas/AchievementScreen")
                    ->getComponent<achievements::v2::AchievementView>();
    }
    // The shown rows in data order.
    std::vector<AchievementItemView*> rows() {
        // There is one slot for each data entry, not for each cell. An entry without a cell keeps
        // nullptr, so tests check the pointer before using it.
        std::vector<AchievementItemView*> shown(view().m_achievements.size(), nullptr);
        for (auto* cell : view().customVerticalLayout->cells()) {
            // The negative check must come first, since a cast of -1 to size_t would give a huge
            // index. An index at or beyond the data size is skipped as well, as it has no slot to
            // go in.
            if (cell->dataIndex < 0 || static_cast<std::size_t>(cell->dataIndex) >= shown.size()) continue;
            shown[static_cast<std::size_t>(cell->dataIndex)] = cell->gameObject().getComponent<AchievementItemView>();
        }
        return shown;
    }
    int claims() {
        int n = 0;
        // Counts over everything sent since the fixture was made, so a test compares against a
        // running total: 1 after its first claim, 2 after its second.
        for (const auto& r : transport->sent()) n += r.eventKey == "ClaimForAchievementReward" ? 1 : 0;
        return n;
    }
    int coins() { return get<data::IPlayer>()->meta().coins; }
    // A signal of the module's own context.
    template <class S>
    S& moduleSignal() {
        return *ioc::contextFor(view().gameObject())->injectionBinder().get<S>();
    }

    int rateMeAsks = 0;
    // Declared after the counter so that it is destroyed first, and the listener is gone before
    // the int it increments.
    ioc::ScopedListener rateMe;
};

TEST_F(AchievementPanel, OpeningAsksForTheListAndShowsOneRowPerAchievement) {
    // The middle entry has an empty name and gets no row, so "Pro" is expected at index 1 and not
    // 2. The counts 0 and 3 cover a row without progress and one with it.
    showList(json::array({achievement("MatchCount", true, false, 0), {{"Name", ""}}, achievement("Pro", false, false, 3)}));
    // Taking the first message sent also shows that building the module asks the backend for
    // nothing before the panel is opened.
    const auto& request = transport->sent().front();
    ASSERT_EQ(request.attributes.size(), 1u);
    EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"gameCode", std::string("Cricket")}));
    EXPECT_TRUE(request.durable);
    EXPECT_TRUE(view().m_mainPanel->activeInHierarchy());
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_NE(shown[0], nullptr);
    ASSERT_NE(shown[1], nullptr);
    EXPECT_EQ(shown[0]->m_achievementNameText->text(), "MatchCount title");
    // The 3 is CurrentCount and the 5 is achievementValue; the line below pairs Currentlevel 1
    // with Levels 5.
    EXPECT_EQ(shown[1]->m_achievementTargetValueText->text(), "<color=yellow><b>3</b></color>/5");
    EXPECT_EQ(shown[1]->m_achievementTargetLevelValueText->text(), "level <color=yellow><b>1</b></color>/5");
    EXPECT_FALSE(shown[0]->m_sliderFillArea->activeSelf());  // no progress: no fill
    EXPECT_TRUE(shown[1]->m_sliderFillArea->activeSelf());
    EXPECT_EQ(view().m_coinsText->text(), "250k");
}

TEST_F(AchievementPanel, TheClaimStateIsSetWholeOnEveryFill) {
    struct Case {
        bool available, claimed;
        bool buttonShown, buttonPressable;
        const char* label;
        int stars;  // of a "finished" row with 7 rewards, at most the three it has
    };
    // Availability decides whether the button shows, and `claimed` then decides whether it can be
    // pressed. An available row that is already claimed therefore keeps the "Claim" label on a
    // dead button, and "Claimed" appears only once the entry is no longer available.
    const std::vector<Case> cases{{true, false, true, true, "Claim", 0},
                                  {true, true, true, false, "Claim", 0},
                                  {false, true, false, false, "Claimed", 3},
                                  {false, false, false, false, "", 0}};
    // The same row shows each case in turn, as a recycled row does.
    for (std::size_t first = 0; first < cases.size(); ++first) {
        // Each outer pass starts one case later: with `first` at 1 the order is 1, 2, 3, 0. A
        // single pass would only test the steps 0 to 1, 1 to 2 and 2 to 3. The rotation adds 3 to
        // 0, and the joins between passes add 3 to 1, 0 to 2 and 1 to 3, so leftovers from a
        // different earlier state show up.
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[(first + i) % cases.size()];
            // Rewards is 7 in every case, but only the "finished" type turns it into stars, and 7
            // is cut to the three images. A "Coin" row with the same 7 must show none.
            showList(json::array({achievement("A", c.available, c.claimed, 1, c.stars > 0 ? "finished" : "Coin", 7)}));
            AchievementItemView* row = rows().at(0);
            ASSERT_NE(row, nullptr);
            const std::string what = std::to_string(c.available) + "/" + std::to_string(c.claimed);
            EXPECT_EQ(row->m_cliamBtn->gameObject().activeSelf(), c.buttonShown) << what;
            if (c.buttonShown) {
                // Whether a hidden button is interactable is left open, so it is checked only when
                // the button shows.
                EXPECT_EQ(row->m_cliamBtn->interactable(), c.buttonPressable) << what;
            }
            EXPECT_EQ(row->m_cliamText->text(), c.label) << what;
            int stars = 0;
            for (const auto& s : row->starimages) stars += s->gameObject().activeSelf() ? 1 : 0;
            EXPECT_EQ(stars, c.stars) << what;
        }
    }
}

TEST_F(AchievementPanel, AClaimAddsItsValueOnceAndShowsItsMessage) {
    // The entry offers 50 coins while the answer below says 250. The sum 250000 + 250 = 250250
    // shows that the answer decides what is paid.
    showList(json::array({achievement("MatchCount", true, false)}));
    AchievementItemView* row = rows().at(0);
    ASSERT_NE(row, nullptr);
    row->m_cliamBtn->press();
    EXPECT_FALSE(row->m_cliamBtn->gameObject().activeSelf());  // no second tap while the claim is out
    ASSERT_EQ(claims(), 1);
    const auto& request = transport->last();
    EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"achievementName", std::string("MatchCount")}));
    EXPECT_EQ(request.attributes.items()[1], (backend::Attribute{"gameCode", std::string("Cricket")}));
    // The id is kept by value so that the same claim can be answered a second time below, whatever
    // has been sent by then.
    const auto claimId = request.id;
    transport->answerScript(claimId, {{"Type", 0}, {"Value", "250"}, {"Message", "ok"}, {"isClaimed", true}});
    frames(2);
    EXPECT_EQ(coins(), 250250);
    EXPECT_TRUE(view().m_rewardPopup->activeSelf());
    // The popup builds its sentence from Value; the "ok" in Message does not appear in it.
    EXPECT_EQ(view().m_rewardresponseText->text(), "250 coins claimed successfully");
    EXPECT_EQ(view().m_coinsText->text(), "250.25k");
    EXPECT_EQ(rateMeAsks, 1);
    EXPECT_EQ(get<device::Device>()->attribution.tracked(), std::vector<std::string>{"achclm"});

    // A late repeat of the same answer and a list answer are not taken for a second claim.
    transport->answerScript(claimId, {{"Type", 0}, {"Value", "250"}});
    // Closing the popup asks for the list again. That request gets an answer with a stray Value of
    // 250, which must not be paid because it does not belong to a claim.
    view().m_rewardPopupCloseBtn->press();
    EXPECT_EQ(transport->last().eventKey, "PlayerAchievements");
    transport->answerScript(transport->last().id, {{"listOfAchievements", json::array()}, {"Value", "250"}});
    frames(2);
    EXPECT_EQ(coins(), 250250);
    EXPECT_FALSE(view().m_rewardPopup->activeSelf());

    // With "RateMe" at 1 no further rate-us request.
    runtime.preferences().setInt("RateMe", 1);
    showList(json::array({achievement("Pro", true, false)}));
    ASSERT_EQ(rows().size(), 1u);
    ASSERT_NE(rows()[0], nullptr);
    rows()[0]->m_cliamBtn->press();
    ASSERT_EQ(claims(), 2);
    // The claim itself succeeds here and only its Value is unreadable. The popup still opens with
    // the raw text, while the balance stays at 250250.
    transport->answerScript(transport->last().id, {{"Type", 0}, {"Value", "oops"}});
    frames(2);
    EXPECT_EQ(coins(), 250250);  // not a number: nothing added, still shown
    EXPECT_EQ(view().m_rewardresponseText->text(), "oops coins claimed successfully");
    EXPECT_EQ(rateMeAsks, 1);
}

TEST_F(AchievementPanel, AFailedClaimPaysNothingAndKeepsTheButtonHidden) {
    showList(json::array({achievement("MatchCount", true, false)}));
    AchievementItemView* row = rows().at(0);
    row->m_cliamBtn->press();
    // The failure carries a Value of 50 on purpose: an amount in a failed answer must not reach
    // the balance. The button was hidden by the press, and the failure does not bring it back.
    transport->answerError(transport->last().id, {{"achievementName", "NOT_CLAIMABLE"}}, {{"Value", "50"}});
    frames(2);
    EXPECT_EQ(coins(), 250000);
    EXPECT_FALSE(view().m_rewardPopup->activeSelf());
    EXPECT_FALSE(row->m_cliamBtn->gameObject().activeSelf());
    EXPECT_EQ(rateMeAsks, 0);
}

TEST_F(AchievementPanel, RowsGrowInFromSixTenthsAfterAPause) {
    showList(json::array({achievement("MatchCount", true, false)}));
    AchievementItemView* row = rows().at(0);
    ASSERT_NE(row, nullptr);
    // Reads the live transform on each call but stays tied to the `row` pointer taken above, which
    // is why the check after the refill goes through `rows()` again.
    const auto scale = [&] { return row->gameObject().transform().localScale().x; };
    // `showList` has already run two frames, so the pause is holding the row at 0.6. Those frames
    // count towards the times below: 2 + 6 + 18 is 26 frames, about 0.43 s.
    EXPECT_FLOAT_EQ(scale(), 0.6f);
    frames(6);  // 0.1 s: still waiting
    EXPECT_FLOAT_EQ(scale(), 0.6f);
    frames(18);  // 0.4 s: on its way
    EXPECT_GT(scale(), 0.6f);
    EXPECT_LT(scale(), 1.f);
    frames(30);  // past 0.6 s
    EXPECT_FLOAT_EQ(scale(), 1.f);
    // A refill mid-way starts over from 0.6.
    showList(json::array({achievement("MatchCount", true, false)}));
    EXPECT_FLOAT_EQ(rows().at(0)->gameObject().transform().localScale().x, 0.6f);
}

TEST_F(AchievementPanel, TheMissionPopupListsTheMissionsItIsGiven) {
    showList(json::array());
    auto& popup = *view().m_missionPopup;
    EXPECT_FALSE(popup.m_mainPanel->activeInHierarchy());
    // The signal is dispatched directly, without a backend answer, and the popup is expected to be
    // open and filled before another frame runs.
    moduleSignal<achievements::v2::ApplicableAchievementResponseSignal>().dispatch(achievements::v2::AchievementMissionData::fromJson(
        {{"applicableAchievements", json::array({{{"Name", "a"}}, {{"Name", "b"}}, {{"Name", "c"}}})}}));
    EXPECT_TRUE(popup.m_mainPanel->activeInHierarchy());
    EXPECT_EQ(popup.getDataCount(), 3);
    int cells = 0;
    // Only active cells are counted, so a cell that is kept but switched off does not pass for a
    // row.
    for (const auto* cell : popup.m_scroller->cells()) cells += cell->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(cells, 3);
    popup.m_closeButton->press();
    EXPECT_FALSE(popup.m_mainPanel->activeInHierarchy());
}

TEST_F(AchievementPanel, AnEarnedMessageSlidesTheNoticeInAndItsButtonOpensThePanel) {
    engine::GameObject& holder = *engine::GameObject::find("AchievementBootStrap")->findChild("AchievementCanvas/EarnedNotice");
    auto& notice = *holder.getComponent<achievements::v2::AchievementsClaimNotificatio>();
    engine::GameObject& popup = *notice.AchievementNotificationPoUp;
    // Read before the notice shows, so the later check can prove that placing it changes y and
    // leaves x alone.
    const float x = popup.transform().localPosition().x;
    EXPECT_FALSE(popup.activeInHierarchy());
    moduleSignal<achievements::v2::AchievementEarnedDataSignal>().dispatch(
        {achievements::v2::AchievementEarnedData("Pro", achievements::v2::AchievementType::Pro, true)});
    EXPECT_TRUE(popup.activeInHierarchy());
    EXPECT_FLOAT_EQ(popup.transform().localPosition().y, 105.f);
    EXPECT_FLOAT_EQ(popup.transform().localPosition().x, x);
    // Counted before the press, so the button must cause exactly one new request.
    const std::size_t sent = transport->sent().size();
    notice.AchievementBtn->press();
    ASSERT_EQ(transport->sent().size(), sent + 1);
    EXPECT_EQ(transport->last().eventKey, "PlayerAchievements");
    EXPECT_FALSE(popup.activeInHierarchy());
    // Disabled, the notice hears nothing.
    holder.setActive(false);
    moduleSignal<achievements::v2::AchievementEarnedDataSignal>().dispatch({});
    // The holder must be on again before the check, because under an inactive holder the popup
    // would read as hidden whether or not it had heard the signal.
    holder.setActive(true);
    EXPECT_FALSE(popup.activeInHierarchy());
}

TEST_F(AchievementPanel, AGuestSeesTheStoredGuestCoinsOnlyAboveTen) {
    // The two balances differ, so "120k" can only come from the 120000 `gameCoins` and not from
    // the 1000 `coins`.
    fillPlayer("STORE_GUEST_PLAYER", 1000, 120000);
    struct Case {
        int guestCoins;
        const char* shown;
    };
    // 11 is the first stored value that is shown and 10 the last that is not. At 10 and 0 the text
    // falls back to the player's own game coins.
    for (const Case& c : {Case{11, "11"}, Case{10, "120k"}, Case{0, "120k"}}) {
        runtime.preferences().setInt("GuestCoins", c.guestCoins);
        showList(json::array());
        EXPECT_EQ(view().m_coinsText->text(), c.shown) << c.guestCoins;
    }
}

}  // namespace
