// The embedded backend's toss and job pushes: when they come and what they carry, for a player
// who never calls nor chooses (offline countdowns) and for one who does.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "backend/PushListeners.h"
#include "backend/Request.h"

namespace {

// Drives a match request through the embedded backend and records script pushes with the engine
// time at which they arrive. The constructor registers and signs in a player, joins the push
// listeners and only then requests a match, so no early push is missed. It then steps frames until
// a challenge id turns up. The tests move the clock on with seconds(), look pushes up by flag
// through pushWith(), and compare their time stamps with the countdowns.
class EmbeddedTossAndJobPushTest : public testsupport::RootFixture {
protected:
    EmbeddedTossAndJobPushTest() {
        call(backend::Request::registration("cy@example.com", "s3cret-cy", "Cy").with("gamecode", "Cricket").markDurable());
        me = call(backend::Request::authentication("cy@example.com", "s3cret-cy").with("gamecode", "Cricket").markDurable())
                 .userId()
                 .value_or("");
        scripts = client().pushes().scriptMessage.join([this](const backend::PushMessage& p) {
            pushes.push_back({runtime.time().time(), p.data()});
        });
        started = client().pushes().challengeStarted.join([this](const backend::PushMessage& p) {
            challengeId = p.challengeId().value_or("");
            startedAt = runtime.time().time();
        });
        call(backend::Request::event("StartMultiplayerMatch")
                 .with("matchtype", "basic_match")
                 .with("gamecode", "Cricket")
                 .with("tournamentId", "")
                 .with("isTutorial", std::int64_t{0})
                 .markDurable());
        // Gives up after 360 frames, which is 6 s of engine time. The id then stays empty, which
        // is why the tests assert on it before anything else.
        for (int i = 0; i < 6 * 60 && challengeId.empty(); ++i) runtime.step(1.f / 60.f);
    }
    void seconds(double s) {
        // The cast drops a partial frame: 8.5 s gives 510 steps of 1/60 s.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) runtime.step(1.f / 60.f);
    }
    // Returns a copy of the earliest push whose flag is true; a push that lacks the flag does not
    // match.
    std::optional<std::pair<double, backend::Document>> pushWith(const char* flag) const {
        for (const auto& p : pushes) {
            if (p.second.getBool(flag) == true) return p;
        }
        return std::nullopt;
    }

    std::string me;
    std::string challengeId;
    double startedAt = 0;
    std::vector<std::pair<double, backend::Document>> pushes;
    // Declared after the strings and the vector that the callbacks write to, so the memberships
    // are destroyed before them.
    backend::PushListeners::List::Membership scripts;
    backend::PushListeners::List::Membership started;
};

TEST_F(EmbeddedTossAndJobPushTest, NobodyCallingStillGetsTheTossAndTheJobWithTheFirstHand) {
    ASSERT_FALSE(challengeId.empty());
    seconds(8.5);
    EXPECT_FALSE(pushWith("TossSelection")) << "the clients call at 7 s; the backend waits longer";
    // The clock now stands about 9.5 s after the challenge, so the toss push must fall between 8.5
    // and 9.5 s.
    seconds(1);
    const auto toss = pushWith("TossSelection");
    ASSERT_TRUE(toss);
    EXPECT_TRUE(toss->second.getBool("tossWon"));
    EXPECT_TRUE(toss->second.getBool("tossOption"));
    // The accessor gives an optional, so this checks that a message is present, not what it says.
    EXPECT_TRUE(toss->second.getString("TossMessage"));
    seconds(13);
    const auto job = pushWith("JobSelectionMessage");
    ASSERT_TRUE(job);
    EXPECT_LE(job->first - toss->first, 12.5);
    const auto& data = job->second;
    // The toss may go either way, so both roles are accepted; the next check keeps the two roles
    // with different players.
    EXPECT_TRUE(data.getString("Batter") == me || data.getString("Bowler") == me);
    EXPECT_NE(data.getString("Batter"), data.getString("Bowler"));
    ASSERT_TRUE(data.getStringList("handCards"));
    EXPECT_EQ(data.getStringList("handCards")->size(), 3u);
    EXPECT_EQ(data.getStringList("nextCard")->size(), 2u);
    EXPECT_TRUE(data.getDocument("hintDetails"));
    EXPECT_TRUE(data.getString("winnerJob"));
}

TEST_F(EmbeddedTossAndJobPushTest, TheWinnersChoiceIsPushedAtOnceAndTheLoserHearsTheBotWithinItsWait) {
    ASSERT_FALSE(challengeId.empty());
    const auto answer = call(backend::Request::event("TossChooseSide")
                                 .with("choice", "heads")
                                 .with("challengeid", challengeId)
                                 .with("gamecode", "Cricket"));
    const std::string winner = answer.scriptData().getString("WON").value_or("");
    ASSERT_FALSE(winner.empty());
    ASSERT_TRUE(pushWith("TossSelection"));
    EXPECT_EQ(pushWith("TossSelection")->second.getBool("tossWon"), winner == me);
    const double tossAt = pushWith("TossSelection")->first;
    // The winner is not fixed in advance, so both outcomes have a branch and a run covers one of
    // them.
    if (winner == me) {
        call(backend::Request::event("SelectJob")
                 .with("job", "bowling")
                 .with("challengeid", challengeId)
                 .with("gamecode", "Cricket")
                 .with("isWinner", std::int64_t{1}));
        seconds(0.5);
        ASSERT_TRUE(pushWith("JobSelectionMessage"));
        EXPECT_EQ(pushWith("JobSelectionMessage")->second.getString("Bowler"), me);
    } else {
        // The job push must be in after these 5 s, well inside the loser's own 10 s countdown.
        seconds(5);
        ASSERT_TRUE(pushWith("JobSelectionMessage"));
        EXPECT_LT(pushWith("JobSelectionMessage")->first - tossAt, 10.0) << "before the loser's own choice";
    }
}

}  // namespace
