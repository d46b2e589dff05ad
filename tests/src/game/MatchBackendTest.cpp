// The embedded backend's match against its bot, driven over a real client connection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Match.h"
#include "log/Log.h"

namespace {

using nlohmann::json;

// Plays matches between a signed-in player and the backend's bot through a client connected to an
// in-process server, and judges them by what the player hears. Requests are answered within one
// client update, while the bot moves when step() advances the server's clock. The listeners append
// the subscribed pushes to `heard` in arrival order, and helpers and tests read turns, results and
// whose move it is from there. startMatch() must run before the play helpers, because it fills the
// player, challenge and hand they use.
struct Heard {
    backend::PushKind kind;
    json body;
};

class MatchBackendTest : public ::testing::Test {
protected:
    // The server comes first because the client is built on a connection taken from it. The
    // listeners are joined before any request goes out, so the earliest push already lands in
    // `heard`.
    MatchBackendTest() {
        localbackend::LocalBackendSettings settings;
        settings.dataFolder = serverFolder.path();
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        server = std::make_unique<localbackend::LocalBackend>(settings);
        backend::ClientSettings clientSettings;
        clientSettings.dataFolder = clientFolder.path();
        clientSettings.pushListeners = &pushes;
        client = std::make_unique<backend::Client>(clientSettings, server->connect(), key);
        const auto listen = [this](backend::PushKind kind) {
            return [this, kind](const backend::PushMessage& p) { heard.push_back({kind, p.body().value()}); };
        };
        memberships.push_back(pushes.scriptMessage.join(listen(backend::PushKind::ScriptMessage)));
        memberships.push_back(pushes.challengeStarted.join(listen(backend::PushKind::ChallengeStarted)));
        memberships.push_back(pushes.challengeTurnTaken.join(listen(backend::PushKind::ChallengeTurnTaken)));
        memberships.push_back(pushes.challengeWon.join(listen(backend::PushKind::ChallengeWon)));
        memberships.push_back(pushes.challengeLost.join(listen(backend::PushKind::ChallengeLost)));
        memberships.push_back(pushes.challengeDrawn.join(listen(backend::PushKind::ChallengeDrawn)));
    }

    // The callback writes to a local, so the answer has to come during the single update before
    // the return. Pushes delivered in that update are recorded too, which lets startMatch() look
    // for the start message straight after its request. With no answer the test fails, but the
    // caller still gets a response to read.
    backend::Response call(backend::Request request) {
        std::optional<backend::Response> answer;
        client->send(std::move(request), [&](const backend::Response& r) { answer = r; });
        client->update();
        EXPECT_TRUE(answer) << "no answer within one update";
        return answer.value_or(backend::Response::notSent("none"));
    }

    json script(backend::Request request) { return call(std::move(request)).scriptData().value(); }

    // The server moves first, so what it sends in this slice reaches the client in the same step.
    // With 0.0 no match time passes, but waiting messages are still delivered.
    void step(double seconds = 0.25) {
        server->advance(seconds);
        client->update();
    }

    std::vector<Heard> of(backend::PushKind kind) const {
        std::vector<Heard> out;
        for (const auto& h : heard) {
            if (h.kind == kind) out.push_back(h);
        }
        return out;
    }

    // Stops at the earliest result push, so a repeated result has to be looked for by counting
    // with of().
    std::optional<Heard> result() const {
        for (const auto& h : heard) {
            if (h.kind == backend::PushKind::ChallengeWon || h.kind == backend::PushKind::ChallengeLost ||
                h.kind == backend::PushKind::ChallengeDrawn) {
                return h;
            }
        }
        return std::nullopt;
    }

    // Signs in, is paired with the bot, chooses `job` if the toss allows and raises the ready flag.
    void startMatch(const std::string& job = "batting") {
        ASSERT_FALSE(call(backend::Request::registration("ann@example.org", "a-long-password", "Ann")
                              .with("gamecode", "Cricket")
                              .with("redeemcode", "")
                              .with("deviceId", "device-1")
                              .with("appVersion", "0.1.0")
                              .with("type", "STORES_FREE_PLAYER")
                              .with("emailId", "ann@example.org"))
                         .hasErrors());
        const auto login = call(backend::Request::authentication("ann@example.org", "a-long-password")
                                    .with("deviceOS", "FCM")
                                    .with("gamecode", "Cricket")
                                    .with("pushRegistrationId", ""));
        ASSERT_FALSE(login.hasErrors());
        me = login.userId().value_or("");
        script(backend::Request::event("StartMultiplayerMatch").with("matchtype", "practice_match"));
        // Pairing takes server time: up to 40 steps of 0.25 s allow 10 s, and the loop ends once
        // the challenge push is heard.
        for (int i = 0; i < 40 && of(backend::PushKind::ChallengeStarted).empty(); ++i) step();
        ASSERT_EQ(of(backend::PushKind::ChallengeStarted).size(), 1u);
        challengeId = of(backend::PushKind::ChallengeStarted)[0].body["challenge"]["challengeId"];
        // The answers to these two requests are not checked, because a player who loses the toss
        // has no say over the job. The roles in force are read from the GetHandCards answer
        // instead.
        script(backend::Request::event("TossChooseSide").with("challengeid", challengeId).with("choice", "heads"));
        script(backend::Request::event("SelectJob").with("challengeid", challengeId).with("job", job));
        const json hand = script(backend::Request::event("GetHandCards").with("challengeid", challengeId));
        handCards = hand["handCards"].get<std::vector<std::string>>();
        bowler = hand["bowler"];
        const json flag = script(backend::Request::event("SetMatchFlag").with("challengeId", challengeId));
        ASSERT_EQ(flag["ready"], true);
        // Messages without a StartMatch field count as false. The count runs over all script
        // messages so far, so a start announced twice fails here.
        int starts = 0;
        for (const auto& m : of(backend::PushKind::ScriptMessage)) {
            if (m.body["data"].value("StartMatch", false)) ++starts;
        }
        ASSERT_EQ(starts, 1);
        nextPlayer = bowler;
    }

    backend::Response play(const std::string& card) {
        return call(backend::Request::challengeEvent("PlayCard", challengeId)
                        .with("cardname", card)
                        .with("IsHintUsed", std::int64_t{0})
                        .with("gamecode", "Cricket"));
    }

    // Plays the first card whenever it is this player's turn, until a result or `steps` frames.
    void playOut(int steps = 2000) {
        // Starts from zero in each call, so a later playOut() walks through the old turn records
        // again and ends with the newest turn and hand.
        std::size_t seen = 0;
        for (int i = 0; i < steps && !result(); ++i) {
            const auto turns = of(backend::PushKind::ChallengeTurnTaken);
            for (; seen < turns.size(); ++seen) {
                nextPlayer = turns[seen].body["challenge"]["nextPlayer"];
                handCards = turns[seen].body["scriptData"]["handCards"].get<std::vector<std::string>>();
            }
            // No step follows a play, because the update inside call() may already have brought
            // the turn push, which the next pass reads first. If it has not, the empty
            // `nextPlayer` makes the loop step instead of playing a second card.
            if (nextPlayer == me) {
                ASSERT_FALSE(play(handCards.at(0)).hasErrors());
                nextPlayer.clear();  // until the push says whose turn it is
            } else {
                step();
            }
        }
    }

    // Members are destroyed in reverse order: the memberships and the client go before the
    // listeners whose address the client was given, and the folders outlive the server and client
    // that were pointed at them.
    TempFolder clientFolder;
    TempFolder serverFolder;
    device::SecretKey key = device::SecretKey::generate();
    backend::PushListeners pushes;
    std::unique_ptr<localbackend::LocalBackend> server;
    std::unique_ptr<backend::Client> client;
    std::vector<backend::PushListeners::List::Membership> memberships;
    std::vector<Heard> heard;
    std::string me, challengeId, bowler, nextPlayer;
    std::vector<std::string> handCards;
};

TEST_F(MatchBackendTest, WholeMatchAgainstTheBotGivesAResultConsistentWithTheTurnRecords) {
    startMatch();
    playOut();
    const auto outcome = result();
    ASSERT_TRUE(outcome) << "no result push";

    // Rebuild both innings from the turn records alone.
    std::map<int, int> totals, balls;
    std::map<int, std::string> batterOf;
    int expectedTurn = 0, inning = 1;
    bool matchCompleted = false;
    // Holds who was due to play the card of the record being read: the bowler for the first one,
    // then the `nextPlayer` of the record before. That is how the batter is identified below.
    std::string previousNext = bowler;
    std::string secondBatter;
    for (const auto& turn : of(backend::PushKind::ChallengeTurnTaken)) {
        const json& r = turn.body["scriptData"];
        ASSERT_FALSE(matchCompleted) << "a turn after the match ended";
        // The count rises with each card, not each ball, and starts again at 1 in the second
        // innings.
        EXPECT_EQ(r["turnCount"], ++expectedTurn);
        EXPECT_EQ(turn.body["challenge"]["challengeId"], challengeId);
        if (!r["turnCompleted"].get<bool>()) {
            EXPECT_FALSE(r.contains("result"));
            previousNext = r["nextPlayer"];
            continue;
        }
        const json& card = r["scoreCard"];
        EXPECT_EQ(card["inning"], inning);
        batterOf[inning] = previousNext;  // the batter plays the completing card
        // A wicket is -1 and adds nothing: from 7, a result of 4 gives previousRuns 7 and runs 11,
        // and a following -1 gives 11 and 11.
        const int runs = r["result"].get<int>();
        EXPECT_GE(runs, -1);
        EXPECT_LE(runs, 6);
        EXPECT_EQ(card["previousRuns"], totals[inning]);
        totals[inning] += std::max(0, runs);
        EXPECT_EQ(card["runs"], totals[inning]);
        EXPECT_EQ(card["ballsPlayed"], ++balls[inning]);
        // A chase needs one run more than the first innings: against 8, a total of 8 plays on and
        // 9 ends it.
        const bool chased = inning == 2 && totals[2] >= totals[1] + 1;
        // A single wicket ends the innings. Comparing on each completed ball catches an innings
        // that stops early as well as one that runs on.
        const bool over = runs < 0 || balls[inning] == 6 || chased;
        EXPECT_EQ(r["inningsDone"].get<bool>(), over) << "ball " << balls[inning] << " of innings " << inning;
        matchCompleted = r["matchCompleted"];
        previousNext = r["nextPlayer"];
        if (over && inning == 1) {
            inning = 2;
            expectedTurn = 0;
        }
    }
    ASSERT_TRUE(matchCompleted);
    ASSERT_EQ(inning, 2);
    ASSERT_NE(batterOf[1], batterOf[2]);

    // The totals are assigned by who batted, since the toss decides the order. If the player bats
    // second and makes 9 against 7, `mine` is 9 and the push must be ChallengeWon with WONBYRUNS
    // 2, a margin in runs even for a chase.
    const int mine = batterOf[1] == me ? totals[1] : totals[2];
    const int theirs = batterOf[1] == me ? totals[2] : totals[1];
    const json& data = outcome->body["scriptData"];
    if (mine > theirs) {
        EXPECT_EQ(outcome->kind, backend::PushKind::ChallengeWon);
        EXPECT_EQ(data["WONBYRUNS"], mine - theirs);
    } else if (mine < theirs) {
        EXPECT_EQ(outcome->kind, backend::PushKind::ChallengeLost);
        EXPECT_EQ(data["lostByRuns"], theirs - mine);
    } else {
        EXPECT_EQ(outcome->kind, backend::PushKind::ChallengeDrawn);
    }
    EXPECT_EQ(data["matchInterrupted"], false);

    // The player's record took the reward.
    const json info = script(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket"))["playerInfo"];
    // The coins must be 500 plus the pushed gold, so gold of 40 gives 540, while xp equals the
    // pushed value alone. The gold under HUD is the resulting balance, not the reward.
    EXPECT_EQ(info["coins"], 500 + data["gold"].get<int>());
    EXPECT_EQ(info["xp"], data["xp"]);
    EXPECT_EQ(data["HUD"]["gold"], info["coins"]);
    const json& stats = server->state()["players"][me]["statistics"];
    EXPECT_EQ(stats["played"], 1);
    EXPECT_EQ(stats["runsScored"], mine);

    // The catch-up answer is the last record this player heard; a play after the end is refused.
    const auto last = of(backend::PushKind::ChallengeTurnTaken).back().body["scriptData"];
    EXPECT_EQ(script(backend::Request::event("GetScoreCard").with("challengeId", challengeId)), last);
    EXPECT_TRUE(play(handCards.at(0)).hasErrors());
}

TEST_F(MatchBackendTest, PlaysOutOfTurnOrOfForeignCardsOrChallengesAreRefusedAndChangeNothing) {
    startMatch("batting");
    // The toss decides which refusal can be tried: a batting player holds a real card but not the
    // turn, while a bowling player has the turn but names a card it does not hold. Each branch
    // thus tests one reason alone.
    const bool iBowl = bowler == me;
    if (!iBowl) {
        EXPECT_TRUE(play(handCards.at(0)).hasErrors()) << "the batter played before the bowler";
    } else {
        EXPECT_TRUE(play("no-such-card").hasErrors());
    }
    EXPECT_TRUE(call(backend::Request::challengeEvent("PlayCard", "challenge-999").with("cardname", handCards.at(0)))
                    .hasErrors());
    // call() has updated the client after each attempt, so an accepted card would have shown up as
    // a turn push. The status request checks the same on the server's side.
    EXPECT_TRUE(of(backend::PushKind::ChallengeTurnTaken).empty());
    const json status = script(backend::Request::event("CheckMatchStatus").with("challengeId", challengeId));
    EXPECT_EQ(status["status"], "playing");
    EXPECT_EQ(status["turnCount"], 0);
    EXPECT_EQ(status["nextPlayer"], bowler);
}

TEST_F(MatchBackendTest, BotThatDropsOutIsReportedPlaysNoMoreAndResumesWhenBack) {
    startMatch("batting");
    playOut(1);  // the bot bowls or waits for the player's first card
    if (nextPlayer == me) playOut(1);
    const std::string bot = bowler == me ? std::string() : bowler;
    // Hand the bot its turn, then make it leave.
    for (int i = 0; i < 40 && nextPlayer != me && of(backend::PushKind::ChallengeTurnTaken).empty(); ++i) step();
    ASSERT_TRUE(localbackend::setBotBehaviour(*server, challengeId, localbackend::BotBehaviour::DropsOut));
    // The departure is announced without any server time passing: the zero-length step must
    // already deliver the message, and it must be the latest one.
    step(0.0);
    const auto messages = of(backend::PushKind::ScriptMessage);
    ASSERT_EQ(messages.back().body["data"]["type"], "disconnected");
    EXPECT_EQ(messages.back().body["data"]["challengeId"], challengeId);
    EXPECT_EQ(script(backend::Request::event("CheckMatchStatus").with("challengeId", challengeId))["opponentConnected"],
              false);

    // Whatever the player does, the bot's turn never comes while it is away.
    playOut(200);
    // Counted after the player's own plays have gone in, as it may still have had a card to lay.
    // The 80 further steps give an absent bot 20 s to stay quiet.
    const auto turnsWhileAway = of(backend::PushKind::ChallengeTurnTaken).size();
    for (int i = 0; i < 80; ++i) step();
    EXPECT_EQ(of(backend::PushKind::ChallengeTurnTaken).size(), turnsWhileAway);
    EXPECT_FALSE(result());

    ASSERT_TRUE(localbackend::setBotBehaviour(*server, challengeId, localbackend::BotBehaviour::Plays));
    step(0.0);
    EXPECT_EQ(of(backend::PushKind::ScriptMessage).back().body["data"]["type"], "connected");
    playOut();
    EXPECT_GT(of(backend::PushKind::ChallengeTurnTaken).size(), turnsWhileAway);
    EXPECT_TRUE(result());
    (void)bot;
}

TEST_F(MatchBackendTest, GivingUpLosesOnceWithTheInterruptedFlag) {
    startMatch();
    ASSERT_TRUE(localbackend::setBotBehaviour(*server, challengeId, localbackend::BotBehaviour::Silent));
    for (int i = 0; i < 20; ++i) step();
    const auto finish = [&] {
        return script(backend::Request::event("FinishMatch")
                          .with("challengeId", challengeId)
                          .with("turnCount", std::int64_t{-2})
                          .with("gameCode", "Cricket"));
    };
    EXPECT_EQ(finish()["Response"], "success");
    step(0.0);
    const auto outcome = result();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, backend::PushKind::ChallengeLost);
    EXPECT_EQ(outcome->body["challenge"]["challengeId"], challengeId);
    EXPECT_EQ(outcome->body["scriptData"]["matchInterrupted"], true);
    // A repeated give-up is still answered with success, but must neither push a second loss nor
    // add one to the statistics. result() would not show the repeat, hence the count.
    EXPECT_EQ(finish()["Response"], "success");
    step(0.0);
    EXPECT_EQ(of(backend::PushKind::ChallengeLost).size(), 1u) << "a second give-up told the player again";
    EXPECT_EQ(server->state()["players"][me]["statistics"]["lost"], 1);
}

TEST_F(MatchBackendTest, ChatAndReadyRequestsNeedTheCallersChallenge) {
    startMatch();
    EXPECT_EQ(script(backend::Request::event("SendChatMessage").with("challengeId", challengeId).with("textName", "Wave"))
                  ["Response"],
              "success");
    EXPECT_TRUE(call(backend::Request::event("SendChatMessage").with("challengeId", "challenge-404").with("textName", "x"))
                    .hasErrors());
    EXPECT_TRUE(call(backend::Request::event("SetMatchFlag").with("challengeId", "challenge-404")).hasErrors());
    // No step has run since startMatch(), so the bot has had no server time to bowl and no turn
    // record exists to return.
    EXPECT_TRUE(call(backend::Request::event("GetScoreCard").with("challengeId", challengeId)).hasErrors())
        << "a score card before the first play";
}

TEST_F(MatchBackendTest, OpponentWhoLeftOnItsTurnLosesTheMatch) {
    startMatch("batting");
    ASSERT_TRUE(localbackend::setBotBehaviour(*server, challengeId, localbackend::BotBehaviour::Silent));
    playOut(30);  // the player's plays go in; the silent bot never answers
    const auto status = script(backend::Request::event("CheckMatchStatus").with("challengeId", challengeId));
    ASSERT_NE(status["nextPlayer"], me);
    // Sends the number of turn pushes heard: 1 if the player bowled, 0 if the silent bot was due
    // to bowl. The turn is the bot's either way, as asserted above.
    script(backend::Request::event("FinishMatch")
               .with("challengeId", challengeId)
               .with("turnCount", std::int64_t{static_cast<std::int64_t>(of(backend::PushKind::ChallengeTurnTaken).size())})
               .with("gameCode", "Cricket"));
    step(0.0);
    const auto outcome = result();
    ASSERT_TRUE(outcome);
    // The interrupted flag tells how the match ended, not who lost: it is set for this win just as
    // for the give-up's loss.
    EXPECT_EQ(outcome->kind, backend::PushKind::ChallengeWon);
    EXPECT_EQ(outcome->body["scriptData"]["matchInterrupted"], true);
}

}  // namespace
