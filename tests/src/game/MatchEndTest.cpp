// The match end against the embedded backend: a whole match against the bot from its first ball to the
// summary's home button, the emoji chat with the bot, and the backend's friends events.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BotMatchFixture.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "game/IGamePlayService.h"
#include "game/v2/GamePlayBootStrap.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "main/MainSignals.h"
#include "matchmaking/IChallenge.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::IMatchInfo;

// Runs the game itself against the embedded backend in frames of 0.1 s, presses its buttons by
// tapping the screen, and reads the outcome from texts, models and signals. startMatchWithBot()
// pairs the player and loads the match scene; after that, module() reaches the scene's own
// bindings, while get() serves what is looked up outside it. The match tests follow the flow from
// cards to scorecard, summary and home, and the chat with the bot. The friends test needs no scene
// and talks to the backend through requests alone.
class MatchEndTest : public testsupport::BotMatchFixture {
protected:
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.step(0.1f);
    }

    // Pairs the signed-in player with the bot, fills the player, the challenge and the match model as
    // sign-in and the match hand-off do, and loads the match scene.
    void startMatchWithBot() {
        // A fatal failure inside pairWithBot() returns from that helper only, so it is checked
        // here before the scene is loaded on top of it.
        pairWithBot(0.1f, true);
        if (HasFatalFailure()) return;
        get<matchmaking::IChallenge>()->timeInterval = 30;
        get<IMatchInfo>()->setIsPlaying(true);

        // Registering supplies the builder that the load runs. The load is asynchronous and needs
        // frames to finish, so up to 10 are stepped until the root object can be found.
        runtime.scenes().registerScene("GamePlay", [](engine::Scene&) { game::v2::buildGamePlayModule(nullptr); });
        runtime.scenes().loadSceneAsync("GamePlay", engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !engine::GameObject::find("GamePlayBootStrap"); ++i) step();
        engine::GameObject* root = engine::GameObject::find("GamePlayBootStrap");
        ASSERT_NE(root, nullptr);
        bootstrap = root->getComponent<game::v2::GamePlayBootStrap>();
        ASSERT_NE(bootstrap->context(), nullptr);
    }

    ioc::Injector& module() { return bootstrap->context()->injectionBinder(); }
    // Looks the root up afresh on each call, so after the scene is unloaded it gives null instead
    // of an old pointer.
    engine::GameObject* find(const std::string& path) {
        engine::GameObject* root = engine::GameObject::find("GamePlayBootStrap");
        return root != nullptr ? root->findChild("GamePlayCanvas/" + path) : nullptr;
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = find(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // Presses the button by tapping the middle of its rectangle, as a player (or the autoplay driver) does.
    void press(const std::string& path) {
        engine::GameObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        const engine::Rect r = o->rectTransform()->worldRect();
        const engine::Vec2 middle{r.x + r.width / 2.f, r.y + r.height / 2.f};
        // The raycast comes before the tap so that a covered button fails with the name of what
        // lies over it. A child of the button may be on top, such as its label, and still counts
        // as the button. The tap is then handled in the frame stepped after it.
        engine::GameObject* top = runtime.eventSystem().raycast(middle);
        ASSERT_NE(top, nullptr) << path;
        EXPECT_TRUE(top == o || top->isChildOf(*o)) << path << " is covered by " << top->name();
        runtime.input().tap(middle.x, middle.y);
        step(1);
    }
    std::string text(const std::string& path) {
        engine::GameObject* o = find(path);
        return o != nullptr ? o->getComponent<engine::Text>()->text() : std::string("<missing>");
    }

    // Belongs to the loaded scene: null before startMatchWithBot(), and neither it nor module()
    // may be used once the scene is unloaded.
    game::v2::GamePlayBootStrap* bootstrap = nullptr;
};

TEST_F(MatchEndTest, WholeMatchAgainstTheBotEndsOnTheSummaryHomeButtonWithTheSceneUnloaded) {
    startMatchWithBot();
    auto match = get<IMatchInfo>();
    auto challenge = get<matchmaking::IChallenge>();
    // Copied, because going home clears the ID in the challenge itself.
    const std::string challengeId = challenge->challengeId;
    auto service = module().get<game::IGamePlayService>();
    std::optional<game::v2::MatchSummaryData> result;
    std::vector<int> handedOver;
    int breaks = 0;
    // The listeners write to the locals declared above them, so they are also destroyed before
    // those locals.
    auto ends = module().get<game::v2::MatchCompletedSignal>()->scoped(
        [&](const game::v2::MatchSummaryData& data) { result = data; });
    auto innings = module().get<game::v2::InningsDoneSignal>()->scoped(
        [&](const int& n, const game::v2::MatchSummaryData&) { handedOver.push_back(n); });
    auto next = module().get<game::v2::NextInningStartSignal>()->scoped([&] { ++breaks; });
    std::optional<std::vector<game::v2::AchievementReachableObject>> achievements;
    auto reachable = get<main::GetAchievementRechableData>()->scoped(
        [&](const std::vector<game::v2::AchievementReachableObject>& list) { achievements = list; });

    // The player's cards go through the match service; the HUD hands each innings to the scorecard
    // (stood in for here if it has not within 10 s of the innings' end).
    int playedAt = -1, waitingSince = -1;
    for (int frame = 0; frame < 4000 && !shown("ScoreBoardView/ScoreBoardPanel/ScoreCardContinueButton"); ++frame) {
        step();
        const auto current = match->GetCurrentInning();
        // True while a finished innings has not reached the scorecard. After innings 1 is handed
        // over, `handedOver` ends in 1 and this turns false; once innings 2 is done, 1 differs
        // from 2 and it is true again until 2 is handed over.
        const bool awaitingScorecard = (match->isInningsDone() || result) &&
                                       (handedOver.empty() || handedOver.back() != match->currentInningId());
        if (awaitingScorecard) {
            if (waitingSince < 0) waitingSince = frame;
            if (frame - waitingSince > 100) {
                module().get<game::v2::InningsDoneSignal>()->dispatch(match->currentInningId(),
                                                                     result.value_or(game::v2::MatchSummaryData{}));
                waitingSince = -1;
            }
        } else {
            waitingSince = -1;
        }
        // The completed-turn count guards against playing twice: after a card is sent, `playedAt`
        // equals the count, and no other card goes out until it changes. The innings may be null
        // and the hand empty, so both are checked before front().
        if (match->isThisMyTurn() && !match->isInningsDone() && playedAt != match->turnCompletedCount() && current &&
            !current->HandCards.empty()) {
            playedAt = match->turnCompletedCount();
            service->PlayCard(current->HandCards.front(), challengeId, false);
        }
    }
    ASSERT_TRUE(result) << "no result reached the match screen";
    ASSERT_TRUE(shown("ScoreBoardView/ScoreBoardPanel/ScoreCardContinueButton"));
    EXPECT_EQ(breaks, 1) << "the scorecard's break started the second innings";
    EXPECT_NE(find("ScoreBoardView/ScoreBoardPanel/FirstInningsBoard/ScoreCardRow1"), nullptr);
    EXPECT_NE(find("ScoreBoardView/ScoreBoardPanel/SecondInningsBoard/ScoreCardRow1"), nullptr);
    // The outcome depends on the cards, so the expected text is derived from the winner in the
    // match model instead of being fixed.
    const std::string expected = match->winner() == game::v2::Winner::You        ? "You Won the match"
                                 : match->winner() == game::v2::Winner::Opponent ? "You Lost the match"
                                                                                  : "Match is Drawn";
    EXPECT_EQ(text("ScoreBoardView/ScoreBoardPanel/ResultText"), expected);

    press("ScoreBoardView/ScoreBoardPanel/ScoreCardContinueButton");
    ASSERT_TRUE(shown("MatchSummaryView"));
    EXPECT_EQ(text("MatchSummaryView/MyNameText"), "Ada");
    EXPECT_EQ(text("MatchSummaryView/MyScoreText"), std::to_string(result->playerSummary.score));
    EXPECT_EQ(text("MatchSummaryView/OpponentNameText"), challenge->opponentName);
    EXPECT_EQ(text("MatchSummaryView/CoinsText"), result->reward.coins);

    press("MatchSummaryView/SummaryHomeButton");
    // press() has already run one frame; three more give the scene time to unload before it is
    // looked up.
    step(3);
    EXPECT_EQ(runtime.scenes().sceneByName("GamePlay"), nullptr) << "the game scene is unloaded";
    EXPECT_EQ(engine::GameObject::find("GamePlayBootStrap"), nullptr);
    EXPECT_EQ(match->currentInningId(), 0) << "the match model is cleared";
    EXPECT_TRUE(challenge->challengeId.empty()) << "the challenge is cleared";
    EXPECT_FALSE(match->IsPlaying());
    // The backend told the player which achievements are close after the result.
    ASSERT_TRUE(achievements);
    ASSERT_FALSE(achievements->empty());
    EXPECT_EQ(achievements->front().displayName, "Play 5 matches");
    // The match just finished is already counted: 1 of the 5 needed.
    EXPECT_EQ(achievements->front().currentValue, 1);
}

TEST_F(MatchEndTest, EmojiGoesToTheBotAndItsAnswerShowsInTheOpponentBubble) {
    startMatchWithBot();
    std::vector<std::string> heard;
    auto chat = module().get<game::v2::GetOpponentEmojiSignal>()->scoped([&](const std::string& e) { heard.push_back(e); });
    step(5);
    press("EmojiChatView/ChatButton");
    step(5);
    ASSERT_TRUE(shown("EmojiChatView/EmojiPanel/EmojiButtons/Emoji_Happy"));
    press("EmojiChatView/EmojiPanel/EmojiButtons/Emoji_Happy");
    EXPECT_TRUE(shown("EmojiChatView/PlayerEmoji"));
    EXPECT_FALSE(shown("EmojiChatView/OpponentEmoji"));
    // press() ran one frame after the tap, so about 1.1 s have passed when no answer may have come
    // yet, and about 2.1 s when it must have. The bot therefore has to answer within that second,
    // and once only.
    step(10);
    EXPECT_TRUE(heard.empty()) << "the bot answers after a moment";
    step(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"Laugh"}));
    EXPECT_TRUE(shown("EmojiChatView/OpponentEmoji"));
}

TEST_F(MatchEndTest, FriendsEventsOfTheEmbeddedBackend) {
    const auto registerPlayer = [&](const std::string& user, const std::string& email) {
        call(backend::Request::registration(user, "s3cret-pass", user).with("gamecode", "Cricket").with("emailId", email));
    };
    // `friendName` carries an email address, and the sender is whoever authenticated last on this
    // client.
    const auto invite = [&](const std::string& name) {
        return call(backend::Request::event("InviteFriend").with("friendName", name).with("gameCode", "Cricket"));
    };
    // Without a session the refusal names it where the invitation's failure is read.
    const backend::Response anonymous = invite("eve@example.com");
    EXPECT_TRUE(anonymous.hasErrors());
    EXPECT_EQ(anonymous.scriptData().getString("authentication"), "NOTAUTHORIZED");
    registerPlayer("ada", "ada@example.com");
    registerPlayer("eve", "eve@example.com");

    call(backend::Request::authentication("ada", "s3cret-pass").with("gamecode", "Cricket"));
    EXPECT_EQ(invite("eve@example.com").scriptData().getString("Response"), "success");
    EXPECT_EQ(invite("eve@example.com").scriptData().getString("Message"),
              "A friend request to eve@example.com is already pending");
    // Inviting oneself is answered normally with a `failure` response, whereas an unknown or empty
    // address below makes the request itself fail with errors.
    EXPECT_EQ(invite("ada@example.com").scriptData().getString("Response"), "failure");
    EXPECT_TRUE(invite("nobody@example.com").hasErrors());
    EXPECT_TRUE(invite("").hasErrors());

    // Switches the same client to the invited player, so the lists that follow are seen from the
    // receiving side.
    call(backend::Request::authentication("eve", "s3cret-pass").with("gamecode", "Cricket"));
    auto list = call(backend::Request::event("GetFriendsData")).scriptData();
    ASSERT_EQ(list.getDocumentList("pendingRequest").value_or(std::vector<backend::Document>{}).size(), 1u);
    EXPECT_TRUE(list.getDocumentList("friendsList").value_or(std::vector<backend::Document>{}).empty());
    // Inviting someone whose request is pending accepts that request instead of creating a second
    // one in the other direction.
    EXPECT_EQ(invite("ada@example.com").scriptData().getString("Message"), "You and ada@example.com are now friends");
    list = call(backend::Request::event("GetFriendsData")).scriptData();
    const auto friends = list.getDocumentList("friendsList").value_or(std::vector<backend::Document>{});
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].getString("userName"), "ada@example.com");
    EXPECT_EQ(friends[0].getString("displayName"), "ada");
    EXPECT_EQ(invite("ada@example.com").scriptData().getString("Message"), "ada@example.com is already your friend");
}

}  // namespace
