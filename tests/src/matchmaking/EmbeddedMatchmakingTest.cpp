// The match request against the embedded backend: the answer, the pairing with a bot or a second
// player, the challenge-started push and the pre-match answers that follow it.

#include <gtest/gtest.h>

#include "RequestBuilder.h"

#include <memory>
#include <optional>
#include <vector>

#include "RootFixture.h"
#include "backend/PushListeners.h"
#include "engine/Preferences.h"
#include "TempFolder.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Matchmaking.h"
#include "matchmaking/MatchMakingContext.h"
#include "matchmaking/MatchMakingSignals.h"

namespace {

using testsupport::Req;

using namespace com::tarnwickgames;
using matchmaking::MatchMakingRequestObject;

// A second client on the same embedded backend, speaking to its connection directly.
class SecondClient : public backend::TransportSink {
public:
    // Attaches itself at once, so answers and pushes of this connection land in the vectors below.
    explicit SecondClient(localbackend::LocalBackend& server) : connection(server.connect()) {
        connection->attach(this);
    }
    // The connection is shared and was given a raw pointer to this object, so it is detached
    // before the vectors are destroyed.
    ~SecondClient() override { connection->attach(nullptr); }
    void deliverAnswer(const backend::RequestId& id, backend::Document body) override {
        answers.emplace_back(id, std::move(body));
    }
    void deliverPush(backend::PushMessage message) override { pushes.push_back(std::move(message)); }
    // Numbers the requests "second-1", "second-2" and so on, then returns the newest answer. This
    // relies on the connection delivering the answer before its send() returns; pushes are kept
    // apart and do not disturb back().
    backend::Document send(backend::Request request) {
        request.id = "second-" + std::to_string(++sent);
        connection->send(request);
        return answers.back().second;
    }

    std::shared_ptr<localbackend::LocalConnection> connection;
    std::vector<std::pair<backend::RequestId, backend::Document>> answers;
    std::vector<backend::PushMessage> pushes;
    int sent = 0;
};

// What one fresh backend with `seed` does for one plain request: when the push comes, whom it pairs,
// how the coin falls.
struct Outcome {
    // Stays -1 when no push arrives during the run.
    double pushedAt = -1;
    std::string opponent;
    // Holds "me" or "bot" instead of an id, so two runs compare equal whatever user id each
    // backend gave out.
    std::string tossWinner;
    // Compares the times exactly, which works because both runs add up the same steps of 0.1. It
    // also lets EXPECT_EQ check the whole outcome at once.
    bool operator==(const Outcome&) const = default;
};

// Each call has its own folder and backend, so two runs share nothing but the seed. The order
// matters: the player registers, asks for a match, and only the push then supplies the challenge
// id that the toss needs.
Outcome playOnce(std::uint32_t seed) {
    TempFolder folder;
    localbackend::LocalBackend server({.dataFolder = folder.path(),
                                       .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
    localbackend::registerMatchmakingHandlers(server, {.seed = seed});
    SecondClient player(server);
    const auto me = player.send(backend::Request::registration("cy@example.com", "s3cret-cy", "Cy"))
                        .getString("userId")
                        .value_or("");
    player.send(backend::Request::event("StartMultiplayerMatch")
                    .with("matchtype", "basic_match")
                    .with("tournamentId", "")
                    .with("isTutorial", std::int64_t{0}));
    Outcome outcome;
    // Moves the backend's clock by at most 100 steps of 0.1, ten seconds in all, and stops at the
    // first push. The time is read after the step, so it is accurate to a tenth.
    for (int step = 0; step < 100 && player.pushes.empty(); ++step) {
        server.advance(0.1);
        if (!player.pushes.empty()) outcome.pushedAt = server.now();
    }
    // Without a push there is no challenge to toss for; the outcome goes back with -1 and empty
    // strings.
    if (player.pushes.empty()) return outcome;
    const auto challengeId = player.pushes[0].challengeId().value_or("");
    for (const auto& seat : player.pushes[0].challenge().getDocumentList("acceptedPlayers").value_or(
             std::vector<backend::Document>{})) {
        // The seat whose id is not the player's own belongs to the opponent.
        if (seat.getString("id") != me) outcome.opponent = seat.getString("name").value_or("");
    }
    // The player always calls tails, so only the backend's coin can vary. An answer without
    // scriptData or WON falls through to an empty string, which counts as "bot" when the player's
    // id is not empty.
    outcome.tossWinner = player.send(backend::Request::event("TossChooseSide")
                                         .with("choice", "tails")
                                         .with("challengeid", challengeId))
                             .getDocument("scriptData")
                             .value_or(backend::Document())
                             .getString("WON")
                             .value_or("") == me
                             ? "me"
                             : "bot";
    return outcome;
}

// The lower bound also rejects the -1 of a run without a push. The upper bound is 4.1 rather than
// 4 because the time is read in steps of a tenth. The second run then has to match in time,
// opponent and toss.
TEST(EmbeddedMatchmakingSeed, TheSameSeedGivesTheSameTimingOpponentAndToss) {
    const Outcome first = playOnce(7);
    ASSERT_GE(first.pushedAt, 2.0);
    EXPECT_LE(first.pushedAt, 4.1);
    EXPECT_FALSE(first.opponent.empty());
    EXPECT_EQ(playOnce(7), first);
}

// Drives the matchmaking module as the signed-in player and records what comes back in three
// lists: answers to the request in heard, challenge-started pushes in pushes and script messages
// in messages. Sign-in comes first because the player id is read from the signed-in player's own
// info, and the listeners are joined before a test sends its request.
class EmbeddedMatchmakingTest : public testsupport::RootFixture {
protected:
    EmbeddedMatchmakingTest() {
        signIn();
        playerId = *call(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket"))
                        .scriptData()
                        .getDocument("playerInfo")
                        ->getString("playerId");
        module = ioc::makeContext<matchmaking::MatchMakingContext>();
        answers = module->injectionBinder().get<matchmaking::StartMultiplayerMatchRespsoneSignal>()->scoped(
            [this](const backend::Document& d) { heard.push_back(d); });
        started = client().pushes().challengeStarted.join([this](const backend::PushMessage& p) { pushes.push_back(p); });
        scripts = client().pushes().scriptMessage.join([this](const backend::PushMessage& p) { messages.push_back(p); });
    }
    // Goes through the module's request signal, not straight to the backend. The two frames let
    // the answer reach heard, which the tests check right after this returns.
    void request(const MatchMakingRequestObject& r) {
        module->injectionBinder().get<matchmaking::StartMultiplayerMatchMakingRequestSignal>()->dispatch(r);
        frames(2);
    }
    // Runs the engine's clock on by `seconds` in steps of a tenth.
    void advance(double seconds) {
        // Adding 0.5 rounds to the nearest step count, so a product that lands just below a whole
        // number does not lose a step: 1.9 gives 19 steps and 2.2 gives 22.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) runtime.step(0.1f);
    }
    // The embedded backend that the engine's host runs; a SecondClient must connect to this one to
    // be paired with the fixture's player.
    localbackend::LocalBackend& server() { return *runtime.service<hosting::Host>().localBackend(); }
    // Keeps only the scriptData of an answer; a test that needs the error data uses call()
    // directly.
    backend::Document answer(backend::Request r) { return call(std::move(r)).scriptData(); }

    std::string playerId;
    std::unique_ptr<matchmaking::MatchMakingContext> module;
    std::vector<backend::Document> heard;
    std::vector<backend::PushMessage> pushes;
    std::vector<backend::PushMessage> messages;
    // The three listener handles are declared after the vectors and the module, so they are
    // destroyed first and no callback can reach a vector that is already gone.
    ioc::ScopedListener answers;
    backend::PushListeners::List::Membership started;
    backend::PushListeners::List::Membership scripts;
};

// Follows one challenge from the request to the roles. The push must come between 1.9 s and 1.9 +
// 2.2 = 4.1 s after the answer, and its challenge id is then used for the toss, the job, the hand
// and the role, whose answers have to agree with each other.
TEST_F(EmbeddedMatchmakingTest, APlainRequestIsAnsweredAndABotOpponentStartsTheChallenge) {
    ASSERT_FALSE(playerId.empty());
    request({});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].getString("Response"), "success");
    EXPECT_TRUE(pushes.empty()) << "the opponent is sought after the answer";

    advance(1.9);
    EXPECT_TRUE(pushes.empty()) << "a bot joins no sooner than two seconds";
    advance(2.2);
    ASSERT_EQ(pushes.size(), 1u);
    const backend::PushMessage& push = pushes[0];
    const auto challengeId = push.challengeId();
    ASSERT_TRUE(challengeId);
    const auto players = push.challenge().getDocumentList("acceptedPlayers");
    ASSERT_TRUE(players);
    ASSERT_EQ(players->size(), 2u);
    // The player who asked has the first seat and the bot the second.
    EXPECT_EQ((*players)[0].getString("id"), playerId);
    EXPECT_EQ((*players)[0].getString("name"), "Ada");
    const std::string bot = (*players)[1].getString("id").value_or("");
    // rfind with position 0 can only match at the start, so this tests for the prefix "bot-".
    EXPECT_EQ(bot.rfind("bot-", 0), 0u) << bot;
    EXPECT_FALSE((*players)[1].getString("name").value_or("").empty());

    const auto extras = push.scriptData();
    EXPECT_EQ(extras.getInt("target"), 0);
    EXPECT_EQ(extras.getString("OpponentProfilePic"), "default");
    EXPECT_EQ(extras.getString("OpponentEmailId"), "");
    EXPECT_EQ(extras.getFloat("TimeInterval"), 15.0);
    EXPECT_EQ(extras.getInt("autoDeployCount"), 3);
    EXPECT_EQ(extras.getString("matchType"), "basic_match");

    // The pre-match answers of that challenge.
    const auto toss = answer(backend::Request::event("TossChooseSide")
                                 .with("choice", "heads")
                                 .with("challengeid", *challengeId)
                                 .with("gamecode", "Cricket"));
    const std::string winner = toss.getString("WON").value_or("");
    EXPECT_TRUE(winner == playerId || winner == bot) << winner;
    ASSERT_TRUE(toss.getBool("TOSSOPTION"));
    // TOSSOPTION is true for tails. The player called heads, so true goes with a win for the bot
    // and false with a win for the player.
    EXPECT_EQ(*toss.getBool("TOSSOPTION"), winner != playerId) << "heads is tails=false: the caller wins on heads";
    EXPECT_FALSE(toss.getString("TossMessage").value_or("").empty());

    // isWinner repeats the result of the toss above, as 1 or 0.
    const auto job = answer(backend::Request::event("SelectJob")
                                .with("job", "batting")
                                .with("challengeid", *challengeId)
                                .with("gamecode", "Cricket")
                                .with("isWinner", std::int64_t{winner == playerId ? 1 : 0}));
    EXPECT_EQ(job.getString("Response"), "success");
    const std::string bowler = job.getString("Bowler").value_or("");
    // The wish to bat binds only if the player won the toss. Otherwise either seat may bowl, and
    // the check below accepts both.
    if (winner == playerId) {
        EXPECT_EQ(bowler, bot) << "the winner chose to bat";
    }
    EXPECT_TRUE(bowler == playerId || bowler == bot);

    // The hand names the same bowler as the job answer, and GetJob gives the role as the caller
    // sees it: "Bowler" if the player bowls, "Batter" if the bot does.
    const auto hand = answer(backend::Request::event("GetHandCards").with("challengeid", *challengeId));
    EXPECT_EQ(hand.getString("bowler"), bowler);
    EXPECT_EQ(hand.getStringList("handCards").value_or(std::vector<std::string>{}).size(), 3u);
    EXPECT_EQ(hand.getStringList("nextCard").value_or(std::vector<std::string>{}).size(), 2u);
    const auto role = answer(backend::Request::event("GetJob").with("challengeid", *challengeId).with("gamecode", "Cricket"));
    EXPECT_EQ(role.getString("Selection"), bowler == playerId ? "Bowler" : "Batter");
}

// Uses a tournament match to bring two clients of one backend together, then checks that both see
// the same challenge, toss and jobs.
TEST_F(EmbeddedMatchmakingTest, TwoPlayersAskingForTheSameMatchArePairedWithEachOther) {
    // Has to live through the whole test, since its push and its toss and job answers come over
    // this connection.
    SecondClient second(server());
    second.send(backend::Request::registration("bea@example.com", "s3cret-bea", "Bea").with("gamecode", "Cricket"));
    const auto signedIn = second.send(
        backend::Request::authentication("bea@example.com", "s3cret-bea").with("gamecode", "Cricket"));
    ASSERT_TRUE(signedIn.getString("userId")) << signedIn.json();
    const std::string beaId = *signedIn.getString("userId");

    runtime.preferences().setString("playTutorial", "true");  // the tutorial match is always against a bot
    // Only a tournament's entrants play its matches.
    for (const std::string& id : {playerId, beaId}) server().state()["tournaments"]["T-9"]["entrants"][id] = {{"paid", 0}};
    request(Req().tournament("T-9"));
    const auto taken = second.send(backend::Request::event("StartMultiplayerMatch")
                                       .with("matchtype", "skill_match")
                                       .with("gamecode", "Cricket")
                                       .with("tournamentId", "T-9")
                                       .with("isTutorial", std::int64_t{0}));
    EXPECT_EQ(taken.getDocument("scriptData")->getString("Response"), "success");
    // One second is less than the two a bot needs at the least, so a push by now can only come
    // from pairing the two players.
    advance(1.0);
    ASSERT_EQ(pushes.size(), 1u);
    ASSERT_EQ(second.pushes.size(), 1u);
    EXPECT_EQ(pushes[0].challengeId(), second.pushes[0].challengeId());
    const auto players = pushes[0].challenge().getDocumentList("acceptedPlayers").value_or(std::vector<backend::Document>{});
    ASSERT_EQ(players.size(), 2u);
    // Seats follow the order of asking: the fixture's player asked first.
    EXPECT_EQ(players[0].getString("id"), playerId);
    EXPECT_EQ(players[1].getString("id"), beaId);
    EXPECT_EQ(pushes[0].scriptData().getString("tournamentId"), "T-9");
    // Six seconds have now passed since the request, well beyond the time in which a bot would
    // have joined.
    advance(5.0);
    EXPECT_EQ(pushes.size(), 1u) << "no bot joins a paired request";

    // The first call decides the toss; the other player hears the same result.
    const std::string challengeId = *pushes[0].challengeId();
    const auto mine = answer(backend::Request::event("TossChooseSide").with("choice", "heads").with("challengeid", challengeId));
    // The second player calls the other side, yet WON names the same winner; a repeated call does
    // not toss again.
    const auto theirs = second.send(backend::Request::event("TossChooseSide").with("choice", "tails").with("challengeid", challengeId));
    const std::string winner = mine.getString("WON").value_or("");
    ASSERT_TRUE(winner == playerId || winner == beaId) << winner;
    EXPECT_EQ(theirs.getDocument("scriptData")->getString("WON"), winner);
    const std::string loser = winner == playerId ? beaId : playerId;

    // The loser's automatic choice comes first: the winner takes the other job, and keeps it.
    auto selectJob = [&](const std::string& who, const char* job) {
        // Sends the choice over the connection of the player it is for, because the request itself
        // does not name who is choosing.
        auto r = backend::Request::event("SelectJob").with("job", job).with("challengeid", challengeId);
        return who == playerId ? answer(std::move(r)) : *second.send(std::move(r)).getDocument("scriptData");
    };
    // Both ask to bowl. The loser asks first and gets it, and the winner's later request is
    // answered with the loser still as bowler, so the winner bats.
    EXPECT_EQ(selectJob(loser, "bowling").getString("Bowler"), loser);
    EXPECT_EQ(selectJob(winner, "bowling").getString("Bowler"), loser);
}

// The request is answered at once, but the search goes on. Nothing is heard up to 29 s, and by 31
// s one script message reports MatchNotFound. No bot steps in for a friendly match, so no
// challenge starts.
TEST_F(EmbeddedMatchmakingTest, AFriendlyRequestWithoutAFriendEndsAsNotFound) {
    runtime.preferences().setString("playTutorial", "true");
    request(Req().friends());
    ASSERT_EQ(heard.size(), 1u);
    advance(29.0);
    EXPECT_TRUE(messages.empty());
    advance(2.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].extCode(), "JobSelectionMessage");
    EXPECT_EQ(messages[0].data().getBool("MatchNotFound"), true);
    EXPECT_TRUE(pushes.empty());
}

TEST_F(EmbeddedMatchmakingTest, RefusedRequestsAndUnknownChallenges) {
    // A campaign request must name its campaign match; an unknown type is refused.
    EXPECT_EQ(answer(backend::Request::event("StartMultiplayerMatch").with("matchtype", "campaign_match"))
                  .getString("Response"),
              "failure");
    EXPECT_EQ(answer(backend::Request::event("StartMultiplayerMatch").with("matchtype", "../x")).getString("Response"),
              "failure");
    // Uses call() because the error sits beside the scriptData, which is all that answer() would
    // return.
    const auto unknown = call(backend::Request::event("TossChooseSide").with("choice", "heads").with("challengeid", "nope"));
    EXPECT_TRUE(unknown.hasErrors());
    EXPECT_EQ(unknown.errorData().getString("challengeid"), "UNKNOWN");
    // Five seconds would be enough for a bot to join, so the silence shows that the refused
    // requests were not queued for an opponent.
    advance(5.0);
    EXPECT_TRUE(pushes.empty());
}

}  // namespace
