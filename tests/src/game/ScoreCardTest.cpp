// The scorecard: rows and totals, the real-time innings break, the result and the routing after the match.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MatchEndTestFixture.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Slider.h"
#include "game/v2/AchievementReachableItemView.h"
#include "game/v2/ScoreBoardMediator.h"
#include "gamemodels/IChallengeInfo.h"
#include "main/MainSignals.h"

namespace {

using namespace matchendtest;
using game::v2::Winner;
using mainmenu::v2::CanvasType;

// Paths run from the view's root, with slashes between object names. The summary screen has its
// own root, so its tests spell their paths out instead of using panel().
const char* kPanel = "ScoreBoardView/ScoreBoardPanel";

// Every test calls build(), directly or through toSummary(), before it reads the panel. Its first
// argument decides who opens: with true the first innings is Ada's, with false it is Bot's.
class ScoreCardTest : public MatchEndFixture {
protected:
    std::string panel(const std::string& child) { return std::string(kPanel) + "/" + child; }
    // Joins each row into "bat|bowl|runs", in the order rows() gives them, so one vector
    // comparison checks the number, order and content of the rows. A four off the first ball
    // becomes "Bat_1|Bowl_1|4".
    std::vector<std::string> rowTexts(int innings) {
        std::vector<std::string> out;
        for (auto* row : scorecard().rows(innings)) {
            out.push_back(row->m_batCardText->text() + "|" + row->m_bowlCardText->text() + "|" + row->m_runsText->text());
        }
        return out;
    }
};

TEST_F(ScoreCardTest, InningsWithAWicketListsItsBallsAndTotal) {
    build(true);
    // One entry is one ball, and -1 is a wicket that adds no runs. Here 4 + 2 makes 6 for one
    // wicket, hence "6/1", a target of 7 and OUT in the third row.
    playInnings(1, {4, 2, -1});
    signal<game::v2::InningsDoneSignal>()->dispatch(1, {});
    step(1);
    EXPECT_TRUE(shown(kPanel));
    EXPECT_TRUE(rowTexts(1).empty()) << "rows come after the panel slid in";
    step(4);
    EXPECT_EQ(rowTexts(1), (std::vector<std::string>{"Bat_1|Bowl_1|4", "Bat_2|Bowl_2|2", "Bat_3|Bowl_3|OUT"}));
    EXPECT_EQ(text(panel("FirstInningsTotalText")), "6/1");
    EXPECT_EQ(text(panel("TargetText")), "Bot needs 7 runs to win");
    EXPECT_EQ(text(panel("TitleText")), "Ada Vs Bot");
    EXPECT_EQ(text(panel("FirstInningsPlayerText")), "Ada's Innings");
    EXPECT_EQ(text(panel("SecondInningsPlayerText")), "Bot's Innings");
    for (auto* row : scorecard().rows(1)) EXPECT_TRUE(row->gameObject().activeSelf());
}

TEST_F(ScoreCardTest, OpponentBattingFirstIsNamedFirstButTheTitleStartsWithThePlayer) {
    // No ball is played and no signal sent, so the headings and the title have to be filled in by
    // the setup alone.
    build(false);
    EXPECT_EQ(text(panel("FirstInningsPlayerText")), "Bot's Innings");
    EXPECT_EQ(text(panel("SecondInningsPlayerText")), "Ada's Innings");
    EXPECT_EQ(text(panel("TitleText")), "Ada Vs Bot");
}

// The break runs on the unscaled clock: a slowed game changes nothing.
TEST_F(ScoreCardTest, InningsBreakCountsFiveRealSecondsDownToTheSecondInnings) {
    build(true);
    // On game time the 5 seconds would last 20 real seconds at this scale, and the countdown below
    // would hardly have moved after 49 frames.
    runtime.time().setTimeScale(0.25f);
    playInnings(1, {1, 0, 2, 6, 0, 1});
    // Declared before the listener that captures it by reference, so it is destroyed after the
    // listener's handle. The other counters in this file keep the same order.
    int starts = 0;
    auto next = signal<game::v2::NextInningStartSignal>()->scoped([&] { ++starts; });
    signal<game::v2::InningsDoneSignal>()->dispatch(1, {});
    std::vector<std::string> seen;
    for (int frame = 0; frame < 49; ++frame) {
        step(1);
        const std::string shownText = text(panel("WaitTimerText"));
        // Keeps a text only when it differs from the last one, so 49 samples shrink to the
        // distinct values. The list starts at 4, not 5, because the first sample is taken after a
        // frame has already used up part of the fifth second.
        if (seen.empty() || seen.back() != shownText) seen.push_back(shownText);
    }
    EXPECT_EQ(starts, 0) << "still within the 5 seconds";
    EXPECT_EQ(seen, (std::vector<std::string>{"Second Innings Start In : 4", "Second Innings Start In : 3",
                                              "Second Innings Start In : 2", "Second Innings Start In : 1",
                                              "Second Innings Start In : 0"}));
    EXPECT_FALSE(shown(panel("ScoreCardContinueButton")));
    step(2);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(shown(panel("WaitTimerText")));
    // 0.35 s of game time at a quarter speed is 1.4 real seconds. The start signal must stay at
    // one while the panel is still on its way out.
    step(15);  // the slide is game time: 0.35 s at a quarter speed
    EXPECT_FALSE(shown(kPanel)) << "the panel slid out";
    EXPECT_EQ(starts, 1);
}

// The opponent left during the break: the panel shows the result and keeps it until continue.
TEST_F(ScoreCardTest, MatchEndingDuringTheBreakKeepsTheResultAndContinueButton) {
    build(true);
    playInnings(1, {4, 4});
    int starts = 0;
    auto next = signal<game::v2::NextInningStartSignal>()->scoped([&] { ++starts; });
    signal<game::v2::InningsDoneSignal>()->dispatch(1, {});
    // Stops well inside the break, so the countdown is still pending when the match ends.
    step(20);
    finishMatch(Winner::You, 1);
    // 20 frames before the result and 40 after it add up to more than the 49 that still fit in the
    // break. A countdown left running would have raised the start signal by now.
    step(40);  // the break's 5 seconds are over
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(shown(kPanel));
    EXPECT_FALSE(shown(panel("WaitTimerText")));
    EXPECT_EQ(text(panel("ResultText")), "You Won the match");
    // The wait for the continue button counts from the result, not from the start of the break: 40
    // + 15 frames have passed since finishMatch().
    step(15);  // 5 seconds after the result
    EXPECT_TRUE(shown(panel("ScoreCardContinueButton")));
    // Innings 1 is handed over by InningsDoneSignal and again by finishMatch(). Its two balls must
    // give two rows, not four.
    EXPECT_EQ(rowTexts(1).size(), 2u) << "the second hand-over adds no rows of innings 1 twice";
}

// The name becomes part of the test's name, where googletest accepts only letters, digits and
// underscores and wants no duplicates. The text must match the result line exactly.
struct ResultCase {
    const char* name;
    Winner winner;
    std::string text;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ScoreCardResultTest : public ScoreCardTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ScoreCardResultTest, ResultThenContinueAfterFiveSecondsAndTheFriendsCheck) {
    build(true);
    playInnings(1, {2, 3});
    startSecondInnings();
    playInnings(2, {1, -1});
    // The balls are the same in every case, 5 runs against 1, so the result line has to follow the
    // winner passed here and not the totals.
    finishMatch(GetParam().winner, 2);
    step(5);
    EXPECT_EQ(text(panel("ResultText")), GetParam().text);
    EXPECT_EQ(text(panel("SecondInningsTotalText")), "1/1");
    // After the match the target is a single space, not an empty string, and the comparison is
    // exact.
    EXPECT_EQ(text(panel("TargetText")), " ");
    EXPECT_FALSE(shown(panel("WaitTimerText")));
    EXPECT_FALSE(shown(panel("ScoreCardContinueButton")));
    EXPECT_EQ(sentCount("GetFriendsData"), 0);
    // With the 5 frames above this makes 51, just past the 5 second wait. The friends request goes
    // out in the same stretch as the button appears, and exactly once.
    step(46);
    EXPECT_TRUE(shown(panel("ScoreCardContinueButton")));
    EXPECT_EQ(sentCount("GetFriendsData"), 1);
}

// With Winner::None the result line stays empty, but the continue button and the friends request
// are still expected.
INSTANTIATE_TEST_SUITE_P(Results, ScoreCardResultTest,
                         ::testing::Values(ResultCase{"Won", Winner::You, "You Won the match"},
                                           ResultCase{"Lost", Winner::Opponent, "You Lost the match"},
                                           ResultCase{"Drawn", Winner::Draw, "Match is Drawn"},
                                           ResultCase{"NoWinner", Winner::None, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The kinds of match and where continue, home and play-again lead.
enum class Kind { Friend, Campaign, Tournament, NetPractice, Other };

// What one kind of match must show on the summary and where its two buttons lead. The canvas lists
// hold only canvases being shown, so hiding one does not count, and their order matters.
struct RouteCase {
    const char* name;
    Kind kind;
    std::string homeText, playAgainText;
    bool addFriendShown;
    std::vector<CanvasType> homeCanvases;    // shown by the home step, in order
    std::vector<CanvasType> replayCanvases;  // shown by the play-again step, in order
    int replays;                             // OnReplayGameSignal raised by play-again
};

class ScoreCardRouteTest : public ScoreCardTest, public ::testing::WithParamInterface<RouteCase> {
protected:
    // Writes all four flags on each call, so at most one is on afterwards. Kind::Other turns them
    // all off and stands for an ordinary match.
    void setKind(Kind kind) {
        match()->setIsFriendChallengeMatch(kind == Kind::Friend);
        match()->setIsCampaignMatch(kind == Kind::Campaign);
        match()->setIsTournamentClicked(kind == Kind::Tournament);
        match()->setIsNetPracticeClicked(kind == Kind::NetPractice);
    }

    // Plays to the summary of a match of `kind`.
    void toSummary(Kind kind) {
        build(true);
        setKind(kind);
        // Marks an earlier match as completed. Without it the first-match rule would disable
        // play-again and the replay test could not use the button. The capital letters show that
        // the value is not compared by case.
        runtime.preferences().setString("isMatchCompleted", "TRUE");
        playInnings(1, {2});
        startSecondInnings();
        playInnings(2, {1});
        finishMatch(Winner::You, 2);
        step(55);
        // A campaign match reaches the summary without the continue button, so pressing it is left
        // out for that kind.
        if (kind != Kind::Campaign) press(panel("ScoreCardContinueButton"));
        step(1);
        // Forgets the canvases recorded on the way here, so the tests compare only what their own
        // button press shows. The scene loads are not cleared, so a count of one also proves that
        // nothing was loaded or unloaded earlier.
        canvases.clear();
    }
};

TEST_P(ScoreCardRouteTest, ContinueSetsTheSummaryButtonsAndHomeLeavesTheMatch) {
    const RouteCase& c = GetParam();
    toSummary(c.kind);
    ASSERT_TRUE(shown("MatchSummaryView"));
    EXPECT_EQ(text("MatchSummaryView/SummaryHomeButton/Text"), c.homeText);
    EXPECT_EQ(text("MatchSummaryView/SummaryReplayButton/Text"), c.playAgainText);
    EXPECT_EQ(shown(panel("AddFriendButton")), c.addFriendShown);
    EXPECT_EQ(runtime.preferences().getString("playTutorial"), "true");
    EXPECT_EQ(sentCount("GetFriendsData"), c.kind == Kind::Campaign ? 0 : 1);

    int replays = 0;
    auto replay = get<main::OnReplayGameSignal>()->scoped([&] { ++replays; });
    // Set only now, after the summary is up, so that an empty name at the end can be put down to
    // the home step.
    get<gamemodels::IChallengeInfo>()->setOpponentName("Campaign Bot");
    press("MatchSummaryView/SummaryHomeButton");
    std::vector<CanvasType> shownCanvases;
    for (const auto& [type, show] : canvases) {
        if (show) shownCanvases.push_back(type);
    }
    EXPECT_EQ(shownCanvases, c.homeCanvases);
    // An assertion rather than an expectation, because the next line reads the first element and
    // must not run on an empty list.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], std::make_pair(async::SceneType::Game, async::SceneLoadType::Unload));
    EXPECT_EQ(replays, 0);
    EXPECT_FALSE(shown(kPanel));
    EXPECT_FALSE(match()->IsPlaying());
    EXPECT_FALSE(match()->isFriendChallengeMatch());
    EXPECT_FALSE(match()->IsCampaignMatch());
    EXPECT_FALSE(match()->IsTournamentClicked());
    EXPECT_FALSE(match()->IsNetPracticeClicked());
    EXPECT_TRUE(get<gamemodels::IChallengeInfo>()->OpponentName().empty()) << "the challenge record is cleared";
}

// For a friend challenge the button opens the friends screen over the main menu and raises no
// replay signal. The other kinds show the main menu and raise it once. The Game scene is unloaded
// either way.
TEST_P(ScoreCardRouteTest, PlayAgainReplaysOrOpensTheFriendsScreen) {
    const RouteCase& c = GetParam();
    toSummary(c.kind);
    int replays = 0;
    auto replay = get<main::OnReplayGameSignal>()->scoped([&] { ++replays; });
    press("MatchSummaryView/SummaryReplayButton");
    std::vector<CanvasType> shownCanvases;
    for (const auto& [type, show] : canvases) {
        if (show) shownCanvases.push_back(type);
    }
    EXPECT_EQ(shownCanvases, c.replayCanvases);
    EXPECT_EQ(replays, c.replays);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], std::make_pair(async::SceneType::Game, async::SceneLoadType::Unload));
    EXPECT_FALSE(match()->isFriendChallengeMatch());
}

// Five kinds through the two tests above make ten runs.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScoreCardRouteTest,
    ::testing::Values(
        RouteCase{"FriendChallenge", Kind::Friend, "Home", "Friends", false, {CanvasType::MainMenu},
                  {CanvasType::MainMenu, CanvasType::FriendChallenge}, 0},
        RouteCase{"Campaign", Kind::Campaign, "Campaign", "Play Again", false,
                  {CanvasType::MainMenu, CanvasType::Campaign}, {CanvasType::MainMenu}, 1},
        RouteCase{"Tournament", Kind::Tournament, "Tournaments", "Play Again", true,
                  {CanvasType::MainMenu, CanvasType::Tournment}, {CanvasType::MainMenu}, 1},
        RouteCase{"NetPractice", Kind::NetPractice, "Home", "Play Again", false, {CanvasType::MainMenu},
                  {CanvasType::MainMenu}, 1},
        RouteCase{"Other", Kind::Other, "Home", "Play Again", true, {CanvasType::MainMenu}, {CanvasType::MainMenu}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreCardTest, CampaignMatchTakesItsTextsFromTheChallengeRecordAndSkipsTheWait) {
    // The opponent's name differs from the Bot of the other tests, so the title reveals whether it
    // was taken from this record.
    auto record = get<gamemodels::IChallengeInfo>();
    record->setPlayerName("Ada");
    record->setOpponentName("Rival XI");
    record->setPlayerScore(12);
    record->setOpponentScore(9);
    build(true);
    match()->setIsCampaignMatch(true);
    match()->setIsCampaignDefend(true);
    match()->setCampaignMatchDescription("Defend 9 runs");
    // Two sixes make 12, the same as the record's player score. The opponent never bats, so the 9
    // can only come from the record.
    playInnings(1, {6, 6});
    finishMatch(Winner::You, 1);
    step(1);
    EXPECT_TRUE(shown("MatchSummaryView")) << "a campaign match goes to the summary at once";
    step(4);
    EXPECT_EQ(text(panel("TitleText")), "Ada Vs Rival XI");
    EXPECT_EQ(text(panel("FirstInningsTotalText")), "12/0");
    EXPECT_EQ(text(panel("SecondInningsTotalText")), "9/0");
    EXPECT_EQ(text(panel("CampaignOpponentScoreText")), "Rival XI scored 9/0");
    EXPECT_EQ(text("MatchSummaryView/CampaignDescriptionText"), "Defend 9 runs");
    // Far beyond the 5 seconds after which other matches ask for the friends data, so a request
    // that was merely delayed would show up here.
    step(60);
    EXPECT_EQ(sentCount("GetFriendsData"), 0);
}

// First completed match: play-again is off once and the preference is set.
TEST_F(ScoreCardTest, FirstCompletedMatchDisablesPlayAgainOnce) {
    // Unlike toSummary(), this test leaves isMatchCompleted unset, which is what makes the match
    // count as the first.
    build(true);
    playInnings(1, {1});
    finishMatch(Winner::You, 1);
    step(55);
    press(panel("ScoreCardContinueButton"));
    auto* replay = object("MatchSummaryView/SummaryReplayButton").getComponent<engine::Button>();
    // Reads the colour anew on each call, so the same lambda serves before and after the button
    // changes.
    const auto face = [&] { return replay->gameObject().getComponent<engine::Image>()->color(); };
    EXPECT_FALSE(replay->interactable());
    EXPECT_NE(face(), common::shellui::kButton) << "it looks unavailable, not like a button that does nothing";
    EXPECT_EQ(runtime.preferences().getString("isMatchCompleted"), "true");
    // The second press goes through the continue step again without another match. The preference
    // is now "true", so the button comes back with its normal colour.
    press(panel("ScoreCardContinueButton"));
    EXPECT_TRUE(replay->interactable());
    EXPECT_EQ(face(), common::shellui::kButton);
}

TEST_F(ScoreCardTest, LatestAchievementPushReplacesTheListAndHomeHandsItOn) {
    build(true);
    // Wraps a list in the script message that the game listens for, then runs a frame so that it
    // is handled before the next push. The key "sendAchivements" must keep this spelling to match.
    const auto push = [&](nlohmann::json list) {
        transport->push(backend::PushKind::ScriptMessage,
                        {{"extCode", "AchievementReachableMessage"}, {"data", {{"sendAchivements", std::move(list)}}}});
        step(1);
    };
    push({{{"Icon", "PlayMatches"}, {"DisplayName", "Play 5 matches"}, {"CurrentValue", 1}, {"RequiredValue", 5}},
          {{"Icon", "WinMatches"}, {"DisplayName", "Win 3 matches"}, {"CurrentValue", 1}, {"RequiredValue", 3}}});
    // This entry is JSON text inside the array instead of an object, and both forms have to be
    // understood. Its list holds one item, so a handed-on size of 1 shows that the two earlier
    // items were replaced, not added to.
    push({nlohmann::json({{"Icon", "ScoreRuns"}, {"DisplayName", "Score 50 runs"}, {"CurrentValue", 12},
                          {"RequiredValue", 50}})
              .dump()});
    push(nlohmann::json::array());  // an empty list changes nothing
    transport->push(backend::PushKind::ScriptMessage,
                    {{"extCode", "OtherMessage"}, {"data", {{"sendAchivements", {{{"Icon", "X"}}}}}}});
    step(1);

    // An optional tells a signal that never came from one that brought an empty list.
    std::optional<std::vector<game::v2::AchievementReachableObject>> handed;
    auto listener = get<main::GetAchievementRechableData>()->scoped(
        [&](const std::vector<game::v2::AchievementReachableObject>& list) { handed = list; });
    playInnings(1, {1});
    finishMatch(Winner::You, 1);
    step(55);
    press(panel("ScoreCardContinueButton"));
    press("MatchSummaryView/SummaryHomeButton");
    ASSERT_TRUE(handed);
    ASSERT_EQ(handed->size(), 1u);
    EXPECT_EQ(handed->front().displayName, "Score 50 runs");
    EXPECT_EQ(handed->front().currentValue, 12);
    EXPECT_EQ(handed->front().requiredValue, 50);
}

TEST_F(ScoreCardTest, HomeWithoutASceneLoaderUnloadsTheMatchSceneItself) {
    // A real scene with nothing in it, loaded beside the others and made active, gives the home
    // step something to unload.
    runtime.scenes().registerScene("GamePlay", [](engine::Scene&) {});
    runtime.scenes().loadSceneAsync("GamePlay", engine::LoadSceneMode::Additive);
    step(4);
    ASSERT_NE(runtime.scenes().sceneByName("GamePlay"), nullptr);
    runtime.scenes().setActiveScene(*runtime.scenes().sceneByName("GamePlay"));
    // The second argument leaves the scene loader out, so the home step has to fall back on
    // unloading the scene itself and say so with a warning.
    build(true, false);
    playInnings(1, {1});
    finishMatch(Winner::Opponent, 1);
    step(55);
    press(panel("ScoreCardContinueButton"));
    // Capturing starts right before the press, so the warning must come from the home step and not
    // from the setup.
    logging::Capture log;
    press("MatchSummaryView/SummaryHomeButton");
    step(3);
    EXPECT_EQ(runtime.scenes().sceneByName("GamePlay"), nullptr);
    EXPECT_TRUE(log.contains("no scene loader", logging::Level::Warning));
}

// A row of the achievement-missions panel: progress, its text, and the fill only once there is progress.
TEST_F(ScoreCardTest, AchievementRowShowsProgressAndRunsItsAction) {
    build(true);
    auto& row = game::v2::buildAchievementReachableItemView(*canvas, "AchievementRow");
    int clicks = 0;
    // The row with progress comes first, so the second pass proves that the fill is switched off
    // again and not just left at its initial state.
    for (const auto& [current, fillShown] : {std::pair{3, true}, std::pair{0, false}}) {
        row.Initialize({"PlayMatches", "Play 5 matches", current, 5}, [&] { ++clicks; });
        EXPECT_EQ(row.achievementName->text(), "Play 5 matches");
        EXPECT_EQ(row.indicationText->text(), std::to_string(current) + " / 5");
        EXPECT_FLOAT_EQ(row.m_achievementSlider->maxValue(), 5.f);
        EXPECT_FLOAT_EQ(row.m_achievementSlider->value(), static_cast<float>(current));
        EXPECT_EQ(row.fillarea->activeSelf(), fillShown) << current;
    }
    // Initialize() ran twice on this row. One press must give one click, so the second call has to
    // replace the first action; adding to it would give two.
    row.OnAchievementsButton->press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScoreCardTest, MatchEndBindingsAreComplete) {
    build(true);
    const auto problems = bootstrap->context()->validate();
    // Prints the first problem as a lead. front() on an empty vector is undefined, hence the
    // check.
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}

}  // namespace
