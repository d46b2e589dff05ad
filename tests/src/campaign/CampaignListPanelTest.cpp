// The campaign list panel on a scripted backend: the list request and its failures, the cell's
// time-left text, star picture, open button and reward slots, and recycled cells.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "CampaignFixture.h"
#include "ioc/Context.h"
#include "ioc/SceneView.h"

namespace {

using namespace campaigntest;
using campaign::v2::CampaignRewardSlots;
using campaign::v2::SinglePlayerCampaignItemView;
using mainmenu::v2::CanvasType;

// Checks the campaign list from the request to the single cell, with the time text tested first as
// a plain function that needs no engine. The other tests open the list by signal, answer or fail
// the request and read the cells that result. Several of them fill the list repeatedly without
// closing it, so the same cells are used again and leftovers of an earlier campaign would show up.
// The last ones cover the step to the levels and back, the listeners and the bindings of the
// context.
TEST(CampaignCellTime, TheTimeLeftReadsInItsLargestUnits) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Values are padded to two digits and smaller units are dropped: 3725 seconds is 3600 + 120 +
    // 5 and reads "01H 02Min". Once days or hours lead, minutes end in "Min"; alone they end in
    // "M". Zero and negative times give an empty text.
    for (const Case& c : {Case{86400 + 3600 + 60 + 1, "01D 01H 01Min"}, Case{12 * 86400 + 5 * 3600, "12D 05H 00Min"},
                          Case{3600, "01H 00Min"}, Case{3725, "01H 02Min"}, Case{120, "02M"}, Case{59, "59S"},
                          Case{1, "01S"}, Case{0, ""}, Case{-5, ""}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(SinglePlayerCampaignItemView::GetTime(std::chrono::seconds(c.seconds)), c.text);
    }
}

class CampaignListPanel : public CampaignFixture {};

TEST_F(CampaignListPanel, OpeningAsksForTheListWithTheGameCodeOnlyAndShowsItWhenItArrives) {
    open();
    // The request is examined before it is answered, while the panel must still be hidden.
    const backend::Request& request = transport->last();
    EXPECT_EQ(request.eventKey, "CampaignsList");
    EXPECT_TRUE(request.durable);
    ASSERT_EQ(request.attributes.size(), 1u);
    EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"gameCode", std::string("Cricket")}));
    EXPECT_FALSE(list().m_mainPanel->activeSelf()) << "shown only when the list arrives";
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, true}));

    answerLast("CampaignsList", {{"campaigns", {campaignOf("c-1", matchesOf("CULLL")), campaignOf("c-2", matchesOf("LLLLL"))}}});
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
    EXPECT_TRUE(list().m_mainPanel->activeSelf());
    // The coins come from the player record filled by the fixture, not from the campaign answer.
    EXPECT_EQ(list().m_playerCoinsText->text(), "500");
    ASSERT_EQ(cells().size(), 2u);
    const auto& cell = *cells()[0];
    EXPECT_EQ(cell.m_starNameText->text(), "Ravi Ashwood");
    EXPECT_EQ(cell.m_startTimeText->text(), "01D 01H 01Min");
    EXPECT_EQ(cell.m_starDescription->text(), "The opener");
    EXPECT_EQ(spriteOf(cell.starImage.get()), "Ravi Ashwood");

    // Another screen's signal, or the campaign's with false, asks for nothing.
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Achievements, true);
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Campaign, false);
    // The count is still the one from opening, so neither of the two signals above has sent a
    // request.
    EXPECT_EQ(sent("CampaignsList"), 1);
}

TEST_F(CampaignListPanel, AFailedListShowsNothingAndAnExpiredSessionOpensItsPanel) {
    struct Case {
        const char* name;
        json error;
        bool expired;
    };
    // Both errors must end the spinner and keep the panel hidden; the authentication error alone
    // also opens the session panel.
    for (const Case& c : {Case{"expired", {{"authentication", "NOTAUTHORIZED"}}, true},
                          Case{"other error", {{"campaign", "DOWN"}}, false}}) {
        SCOPED_TRACE(c.name);
        // Forgets the signals recorded so far, or the session panel opened by the first case would
        // be found again in the second.
        canvases.clear();
        open();
        transport->answerError(transport->last().id, c.error);
        frames(2);
        EXPECT_FALSE(list().m_mainPanel->activeSelf());
        const bool opened = std::find(canvases.begin(), canvases.end(), std::pair{CanvasType::SessionExpired, true}) !=
                            canvases.end();
        EXPECT_EQ(opened, c.expired);
        EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
    }
    // A request that cannot be sent ends the wait at once.
    transport->failNextSend();
    open();
    frames(2);
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
    EXPECT_FALSE(list().m_mainPanel->activeSelf());
}

TEST_F(CampaignListPanel, AnAnswerWithoutCampaignsShowsAnEmptyListWithTheCoins) {
    // The campaigns field is sent as null. That counts as an empty list and not as a failure, so
    // the panel opens.
    openWith(json());
    EXPECT_TRUE(list().m_mainPanel->activeSelf());
    EXPECT_TRUE(cells().empty());
    EXPECT_EQ(list().m_playerCoinsText->text(), "500");
}

TEST_F(CampaignListPanel, TheRewardSlotsOfTheLastMatchSitByHowManyRewardsItHas) {
    struct Case {
        const char* name;
        json rewards;
        bool coinShown, cardShown;
        float coinX, cardX;
        const char* coinPicture;
    };
    const float single = CampaignRewardSlots::SingleX;
    // One usable reward sits at SingleX whichever kind it is; two take CoinX and CardX. In the
    // last case the card has no values, so a single reward remains and the coins move to SingleX.
    // A position of 0 belongs to a hidden slot and is not compared.
    for (const Case& c : {
             Case{"one coin reward", {coins("250")}, true, false, single, 0.f, "coins"},
             Case{"premium coins", {coins("5", "CrickCoins")}, true, false, single, 0.f, "crickcoins"},
             Case{"one card", {card("Cover Drive")}, false, true, 0.f, single, ""},
             Case{"coins and a card", {coins("250"), card("Cover Drive")}, true, true, CampaignRewardSlots::CoinX,
                  CampaignRewardSlots::CardX, "coins"},
             Case{"an entry without values is left out", {coins("250"), {{"rewardType", "Cards"}, {"value", json::array()}}},
                  true, false, single, 0.f, "coins"},
         }) {
        SCOPED_TRACE(c.name);
        json matches = matchesOf("CCCCU");
        // The cell shows the rewards of the fifth match, index 4, so that is the one replaced.
        matches[4]["rewards"]["rewardsArray"] = c.rewards;
        openWith({campaignOf("c-1", matches)});
        ASSERT_EQ(cells().size(), 1u);
        const SinglePlayerCampaignItemView& cell = *cells()[0];
        EXPECT_EQ(cell.m_rewardsHeaderText->text(), "Rewards");
        EXPECT_EQ(cell.m_rewardCoinsObject->activeSelf(), c.coinShown);
        EXPECT_EQ(cell.m_rewardCardsObject->activeSelf(), c.cardShown);
        if (c.coinShown) {
            EXPECT_FLOAT_EQ(cell.m_rewardCoinsObject->transform().localPosition().x, c.coinX);
            EXPECT_EQ(spriteOf(cell.rewardCoinImage.get()), c.coinPicture);
        }
        if (c.cardShown) {
            EXPECT_FLOAT_EQ(cell.m_rewardCardsObject->transform().localPosition().x, c.cardX);
            // The card's name is written to two texts, and both have to follow the new reward.
            EXPECT_EQ(cell.m_cardNameText->text(), "Cover Drive");
            EXPECT_EQ(cell.m_rewardsCardNameText->text(), "Cover Drive");
            EXPECT_EQ(cell.m_cardLevelNameText->text(), "Rare");
            EXPECT_EQ(spriteOf(cell.playerType.get()), "Scoreboard-SPR_BatIcon");
        }
    }
}

TEST_F(CampaignListPanel, ACellReadsOnlyMatchesThatExist) {
    json done = matchesOf("CCCCC");
    // The lists have five, three and no matches. The reward match is the fifth, so the first
    // campaign alone has one, and reading index 4 in the others would run past the end.
    openWith({campaignOf("c-1", done, 0, 5), campaignOf("c-2", matchesOf("CUL")), campaignOf("c-3", json::array())});
    ASSERT_EQ(cells().size(), 3u);
    EXPECT_EQ(cells()[0]->m_rewardsHeaderText->text(), "Rewarded") << "its fifth match is won";
    EXPECT_TRUE(cells()[0]->m_rewardCoinsObject->activeSelf());
    for (std::size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        // Fewer than five matches: there is no reward match to show.
        EXPECT_EQ(cells()[i]->m_rewardsHeaderText->text(), "Rewards");
        // The slots must be hidden outright: the second campaign's matches do carry coins, but
        // none of them is the reward match.
        EXPECT_FALSE(cells()[i]->m_rewardCoinsObject->activeSelf());
        EXPECT_FALSE(cells()[i]->m_rewardCardsObject->activeSelf());
    }
}

TEST_F(CampaignListPanel, ARecycledCellTakesTheOpenButtonAndStarOfItsNewCampaign) {
    // Type 1 and locked, so this campaign needs the opposite look of the one shown before it in
    // the same cell.
    json odd = campaignOf("c-2", matchesOf("LLLLL"), 1, 0, false);
    odd["starName"] = "../../secrets";
    openWith({campaignOf("c-1", matchesOf("ULLLL"))});
    engine::Button& open = *cells()[0]->m_campaignPlayButton;
    // First the unlocked look is confirmed, position 0 with its own picture; without it, the
    // checks after the refill would not show that anything was reset.
    EXPECT_FLOAT_EQ(open.gameObject().transform().localPosition().x, 0.f);
    EXPECT_EQ(spriteOf(open.gameObject().getComponent<engine::Image>()), "claim_btn_bg");

    openWith({odd});
    engine::Button& again = *cells()[0]->m_campaignPlayButton;
    EXPECT_TRUE(again.gameObject().activeSelf());
    // The expected position is read from the cell, so the test follows a change of the layout.
    EXPECT_FLOAT_EQ(again.gameObject().transform().localPosition().x, cells()[0]->lockedOpenButtonX);
    EXPECT_EQ(spriteOf(again.gameObject().getComponent<engine::Image>()), "") << "the locked look again";
    EXPECT_EQ(spriteOf(cells()[0]->starImage.get()), "KKDORMALT") << "a name that is no plain name is never a path";

    json unknown = campaignOf("c-3", matchesOf("ULLLL"));
    // A well-formed name, but no such picture was written, so this fallback comes from a failed
    // load and not from a rejected name.
    unknown["starName"] = "Jonah Pike";
    openWith({unknown});
    EXPECT_EQ(spriteOf(cells()[0]->starImage.get()), "KKDORMALT") << "a star without a picture";
}

TEST_F(CampaignListPanel, TheOpenButtonOpensTheLevelsAndTheListStaysBehind) {
    openWith({campaignOf("c-1", matchesOf("CULLL"))});
    openLevels(0);
    EXPECT_TRUE(levels().m_mainPanel->activeSelf());
    // The list stays active under the levels, so going back has no need to open it again.
    EXPECT_TRUE(list().m_mainPanel->activeSelf());
    EXPECT_EQ(levels().m_starNameText->text(), "Ravi Ashwood Campaign");
    EXPECT_EQ(spriteOf(levels().starImage.get()), "Ravi Ashwood");

    // The levels' back button steps back to the list and fetches it again.
    levels().m_backButton->press();
    frames(1);
    EXPECT_FALSE(levels().m_mainPanel->activeSelf());
    EXPECT_TRUE(list().m_mainPanel->activeSelf());
    // One request from opening the list and one from the back button.
    EXPECT_EQ(sent("CampaignsList"), 2);
    answerLast("CampaignsList", {{"campaigns", {campaignOf("c-1", matchesOf("CCLLL"))}}});
    EXPECT_EQ(cells().size(), 1u);

    // The list's home button hides it.
    list().m_homeButton->press();
    frames(1);
    EXPECT_FALSE(list().m_mainPanel->activeSelf());
}

TEST_F(CampaignListPanel, DisablingAndEnablingTheViewsLeavesTheirListenersOnce) {
    openWith({campaignOf("c-1", matchesOf("CULLL"))});
    openLevels(0);
    const auto count = [](const engine::Ref<engine::Button>& b) { return b->onClick.listenerCount(); };
    // Taken after both panels have been opened, so the numbers describe views in full use.
    const std::size_t home = count(list().m_homeButton), guest = count(list().m_guestLoginBtn),
                      play = count(levels().m_playButton), level = count(levels().m_LevelsButton[3]),
                      back = count(levels().m_backButton);
    for (int i = 0; i < 3; ++i) {
        // The casts give both views one pointer type, which the braced list needs. Disabling has
        // to remove what enabling adds; a listener missed by that would add one in each of the
        // three rounds, taking the back button from 2 to 5.
        for (common::UIView* view : {static_cast<common::UIView*>(&list()), static_cast<common::UIView*>(&levels())}) {
            view->gameObject().setActive(false);
            view->gameObject().setActive(true);
        }
    }
    EXPECT_EQ(count(list().m_homeButton), home);
    EXPECT_EQ(count(list().m_guestLoginBtn), guest);
    EXPECT_EQ(count(levels().m_playButton), play);
    EXPECT_EQ(count(levels().m_LevelsButton[3]), level);
    EXPECT_EQ(count(levels().m_backButton), back);
    EXPECT_EQ(back, 2u) << "the back step and the fetch of the list";
    // Enabling the view again does not refill the record; opening a campaign does.
    EXPECT_TRUE(levels().campaignMatchUnlockList.empty()) << "disabling empties the unlock mirror";
}

TEST_F(CampaignListPanel, TheContextBuildsEverythingItBinds) {
    ioc::Context* context = ioc::contextFor(list().gameObject());
    // Without a context the next line would dereference null, so the test stops here.
    ASSERT_NE(context, nullptr);
    const auto problems = context->validate();
    // The first problem is read only when there is one, since front on an empty vector is
    // undefined.
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}

}  // namespace
