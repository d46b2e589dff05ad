// The achievement missions panel on a scripted backend: the rows a match hands over, where they sit,
// the row that leads to the achievements panel, and the applicable-achievements request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "achievementMissions/AchievementMissionBootStrap.h"
#include "achievementMissions/AchievementMissionSignals.h"
#include "achievementMissions/ApplicableAchievementItemView.h"
#include "achievementMissions/ApplicableAchievementsView.h"
#include "achievementMissions/IAchievementMissionsService.h"
#include "achievements/AchievementBootStrap.h"
#include "data/IPlayer.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::AchievementReachableObject;
using mainmenu::v2::CanvasType;
using nlohmann::json;

// Runs the panel against a scripted transport. A test either hands over reachable achievements as
// a finished match does, or opens the panel through the canvas signal and answers its request,
// then steps frames to let the result arrive. The published member collects the lists of
// applicable achievements, one entry per successful answer.
class AchievementMissionsPanel : public testsupport::RootFixture {
protected:
    AchievementMissionsPanel() : RootFixture(true) {
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"displayName", "Ada"}, {"playerType", "STORES_FREE_PLAYER"}});
        // The achievements module is built as well, because a press on a row leads there and the
        // request that follows is checked.
        achievementMissions::v2::buildAchievementMissionModule();
        achievements::v2::buildAchievementModule();
        frames(1);
        answers = get<achievementMissions::v2::ApplicableAchievementDataResponseSiganl>()->scoped(
            [this](const std::vector<achievementMissions::v2::ApplicableAchievementsData>& list) { published.push_back(list); });
    }

    // Walks to the view by object names and dereferences each step unchecked, so a renamed object
    // breaks the test here and not at an expectation.
    achievementMissions::v2::ApplicableAchievementsView& view() {
        return *engine::GameObject::find("AchievementMissionBootStrap")
                    ->findChild("AchievementMissionsCanvas/AchievementMissionsScreen")
                    ->getComponent<achievementMissions::v2::ApplicableAchievementsView>();
    }
    engine::GameObject& container() { return *view().applicableAchievementsContainer; }
    // Hands over `count` entries as the scorecard does, and lets the frame end.
    void handOver(int count) {
        std::vector<AchievementReachableObject> list;
        // Entry i asks for 5 * (i + 1) matches and reports progress i out of 5: a count of 2 gives
        // 0 / 5 for "Play 5 matches" and 1 / 5 for "Play 10 matches".
        for (int i = 0; i < count; ++i) list.push_back({"Matches", "Play " + std::to_string(5 * (i + 1)) + " matches", i, 5});
        get<main::GetAchievementRechableData>()->dispatch(list);
        frames(1);
    }
    // The rows built from the last list, in order.
    std::vector<engine::GameObject*> rows() {
        std::vector<engine::GameObject*> out;
        // Starts at 1 since child 0 is the inactive object that stays in the container from one
        // list to the next.
        for (std::size_t i = 1; i < container().childCount(); ++i) out.push_back(&container().child(i));
        return out;
    }
    static std::string text(engine::GameObject& row, const char* name) {
        return row.findChild(name)->getComponent<engine::Text>()->text();
    }

    std::vector<std::vector<achievementMissions::v2::ApplicableAchievementsData>> published;
    // Declared after published, so it is destroyed first and its listener, which holds this,
    // cannot write into a list that is gone.
    ioc::ScopedListener answers;
};

TEST_F(AchievementMissionsPanel, TheContainerSitsByTheNumberOfRowsAndEachListReplacesTheLast) {
    engine::GameObject* firstChild = &container().child(0);
    struct Case {
        int entries;
        float x;
    };
    // The counts both grow and shrink: going from three entries to one shows that old rows are
    // removed. One or two entries put the container at x 6, three or four at 147.53.
    for (const Case& c : {Case{2, 6.f}, Case{3, 147.53f}, Case{1, 6.f}, Case{4, 147.53f}}) {
        handOver(c.entries);
        EXPECT_TRUE(view().m_mainPanel->activeSelf());
        const auto at = container().transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, c.x) << c.entries;
        EXPECT_FLOAT_EQ(at.y, 151.f) << c.entries;
        // Depth is taken over from the view, while y is the same for these counts.
        EXPECT_FLOAT_EQ(at.z, view().transform().localPosition().z) << c.entries;
        EXPECT_EQ(&container().child(0), firstChild) << c.entries;
        EXPECT_FALSE(firstChild->activeSelf());
        const auto shown = rows();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.entries));
        for (int i = 0; i < c.entries; ++i) {
            engine::GameObject& row = *shown[static_cast<std::size_t>(i)];
            EXPECT_TRUE(row.activeInHierarchy());
            EXPECT_EQ(text(row, "AchievementName"), "Play " + std::to_string(5 * (i + 1)) + " matches");
            EXPECT_EQ(text(row, "IndicationText"), std::to_string(i) + " / 5");
            // Row 0 has no progress, so its fill is switched off altogether.
            EXPECT_EQ(row.findChild("AchievementSlider/Fill")->activeSelf(), i > 0);
            // Wherever the container sits, a row stays inside the panel.
            const engine::Rect panel = view().m_mainPanel->rectTransform()->worldRect();
            const engine::Rect shownRow = row.rectTransform()->worldRect();
            EXPECT_GE(shownRow.x, panel.x) << c.entries;
            EXPECT_LE(shownRow.xMax(), panel.xMax()) << c.entries;
            // One under the other.
            if (i > 0) {
                // y grows upward, so a row further down has the smaller value.
                EXPECT_LT(row.rectTransform()->anchoredPosition().y,
                          shown[static_cast<std::size_t>(i - 1)]->rectTransform()->anchoredPosition().y);
            }
        }
    }
}

TEST_F(AchievementMissionsPanel, ARowEndsTheMatchSummaryAndLeadsToTheAchievementsPanel) {
    auto match = get<game::v2::IMatchInfo>();
    match->setIsPlaying(true);
    match->setIsMatchSummary(true);
    handOver(2);
    // Cleared after the hand-over, so that the entries checked below come from the press alone.
    canvases.clear();
    rows().at(1)->findChild("AchievementButton")->getComponent<engine::Button>()->press();
    EXPECT_FALSE(match->IsPlaying());
    EXPECT_FALSE(match->isMatchSummary());
    EXPECT_FALSE(view().m_mainPanel->activeSelf());
    // Guards the two indexed reads below; further entries are allowed, and only the first two are
    // fixed in order.
    ASSERT_GE(canvases.size(), 2u);
    EXPECT_EQ(canvases[0], std::make_pair(CanvasType::MainMenu, true));
    EXPECT_EQ(canvases[1], std::make_pair(CanvasType::Achievements, true));
    // The achievements panel opens and fetches its list.
    EXPECT_EQ(transport->last().eventKey, "PlayerAchievements");

    // The close button only hides the panel.
    handOver(1);
    canvases.clear();
    view().achievementsCloseButton->press();
    EXPECT_FALSE(view().m_mainPanel->activeSelf());
    EXPECT_TRUE(canvases.empty());
}

TEST_F(AchievementMissionsPanel, EachOpeningFromTheMenuAsksOnceAndEachAnswerIsPublishedOnce) {
    auto service = get<achievementMissions::v2::IAchievementMissionsService>();
    // In this brace notation a list of pairs that each begin with a string becomes an object; the
    // extra braces around the inner one make an array holding that single object.
    const json answer = {{"applicableAchievements",
                          {{{"Name", "Pro"}, {"Icon", "Wins"}, {"DisplayName", "Pro"}, {"Description", "Win"},
                            {"RewardType", "Coin"}, {"Rewards", 75}}}}};
    // Two rounds show that nothing piles up: a listener added at each opening would publish the
    // second answer twice and make the size 3 instead of 2.
    for (int i = 0; i < 2; ++i) {
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::AchievementMissions, true);
        EXPECT_TRUE(view().m_mainPanel->activeSelf());
        const auto& request = transport->last();
        EXPECT_EQ(request.eventKey, "PlayerApplicableAchievements");
        ASSERT_EQ(request.attributes.size(), 1u);
        EXPECT_EQ(request.attributes.items()[0], (backend::Attribute{"gameCode", std::string("Cricket")}));
        EXPECT_TRUE(request.durable);
        // The flag changes with the answer and not with the request: in round 0 it is still false,
        // and in round 1 it is still true from round 0.
        EXPECT_EQ(service->successResponse(), i > 0);  // the previous answer's outcome
        // The answer is tied to the request by its id, and frames have to pass before the result
        // is looked for.
        transport->answerScript(request.id, answer);
        frames(2);
        ASSERT_EQ(published.size(), static_cast<std::size_t>(i + 1));
        ASSERT_EQ(published.back().size(), 1u);
        EXPECT_EQ(published.back()[0].rewards, 75);
        EXPECT_EQ(published.back()[0].displayName, "Pro");
    }
    // A refused answer publishes nothing and opens the session-expired panel when the session ended.
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::AchievementMissions, true);
    canvases.clear();
    transport->answerError(transport->last().id, {{"authentication", "NOTAUTHORIZED"}});
    frames(2);
    // Still the two lists from the loop, while the flag falls back from true to false.
    EXPECT_EQ(published.size(), 2u);
    EXPECT_FALSE(service->successResponse());
    EXPECT_EQ(canvases, (std::vector<std::pair<CanvasType, bool>>{{CanvasType::SessionExpired, true}}));
}

TEST_F(AchievementMissionsPanel, AnApplicableAchievementRowShowsItsRewardAndOpensTheAchievements) {
    // The row is put together by hand without the panel, so the texts, the button and the signal
    // it works with have to be assigned here.
    engine::GameObject& object = engine::GameObject::create("ApplicableRow");
    auto& row = object.addComponent<achievementMissions::v2::ApplicableAchievementItemView>();
    row.achievementName = &engine::GameObject::create("Name", &object).addComponent<engine::Text>();
    row.achievementDescription = &engine::GameObject::create("Description", &object).addComponent<engine::Text>();
    row.Coins = &engine::GameObject::create("Coins", &object).addComponent<engine::Text>();
    row.OnAchievementsButton = &engine::GameObject::createUi("Button", &object).addComponent<engine::Button>();
    row.uICanvcasTypeSignal = get<mainmenu::v2::UICanvasTypeSignal>();
    // addComponent ran before the fields above were set, so the object is switched off and on
    // again to let the row become active with its button and signal in place.
    object.setActive(false);
    object.setActive(true);
    row.Initialize({"Pro", "Wins", "Pro", "Win matches", "Coin", 75});
    EXPECT_EQ(row.achievementName->text(), "Pro");
    EXPECT_EQ(row.achievementDescription->text(), "Win matches");
    EXPECT_EQ(row.Coins->text(), "75 Coins");
    canvases.clear();
    row.OnAchievementsButton->press();
    EXPECT_EQ(canvases, (std::vector<std::pair<CanvasType, bool>>{{CanvasType::Achievements, true}}));
}

}  // namespace
