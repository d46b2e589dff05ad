// Finished challenges are kept for late reads, then only the newest few of each player remain.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "localbackend/Achievements.h"
#include "localbackend/FinishedChallenges.h"
#include "localbackend/LocalBackend.h"

namespace {

using nlohmann::json;

// The bot mark tells a computer seat from a player's.
json seat(const std::string& id, bool bot = false) { return {{"id", id}, {"name", id}, {"bot", bot}}; }

class FinishedChallengesTest : public ::testing::Test {
protected:
    // By default the standard handlers stay out, and the tests call the retirement themselves with
    // a small limit. A derived fixture passes true to let the running backend do it.
    explicit FinishedChallengesTest(bool standardHandlers = false) {
        localbackend::LocalBackendSettings settings;
        settings.dataFolder = folder.path();
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        settings.registerStandardHandlers = standardHandlers;
        server = std::make_unique<localbackend::LocalBackend>(settings);
        server->state()["players"]["ann"] = {{"statistics", {{"played", 7}}}, {"coins", 120}};
    }

    // Adds challenge "challenge-<n>" between `seats`, finished (and noted) or still running.
    void add(int n, std::vector<json> seats, bool finished = true) {
        const std::string id = "challenge-" + std::to_string(n);
        server->state()["challenges"][id] = {{"players", seats}, {"match", {{"finished", finished}}}};
        // Noting puts the id at the end of the stored list, so the order of the add calls is the
        // order of age that the retirement goes by.
        if (finished) localbackend::noteFinishedChallenge(*server, id);
    }

    // Sorted as text, so that the result can be compared with a fixed list. In this order
    // challenge-10 comes before challenge-9.
    std::vector<std::string> remaining() const {
        std::vector<std::string> ids;
        for (const auto& [id, challenge] : server->state()["challenges"].items()) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Declared before the server on purpose: members are destroyed in reverse order, so the
    // backend is gone before the folder it stores its data in.
    TempFolder folder;
    std::unique_ptr<localbackend::LocalBackend> server;
};

TEST_F(FinishedChallengesTest, OnlyTheNewestFinishedOfEachPlayerStayAndRunningOnesAreKept) {
    // ann plays six matches against bots and one against bea, whose only finished match it is.
    add(1, {seat("ann"), seat("bea")});
    for (int n = 2; n <= 7; ++n) add(n, {seat("ann"), seat("bot-" + std::to_string(n), true)});
    add(8, {seat("ann"), seat("bot-8", true)}, /*finished=*/false);
    localbackend::noteFinishedChallenge(*server, "challenge-7");  // a second note changes nothing

    // Ann's finished matches are 1 to 7 and her newest four are 4 to 7. Of the older three, 2 and
    // 3 go, while 1 is still among Bea's newest, which makes two retired. Match 8 is running and
    // takes none of the four places.
    EXPECT_EQ(localbackend::retireFinishedChallenges(*server, 4), 2u);
    EXPECT_EQ(remaining(), (std::vector<std::string>{"challenge-1", "challenge-4", "challenge-5", "challenge-6",
                                                     "challenge-7", "challenge-8"}))
        << "bea's newest match stays although ann has newer ones; the running match is untouched";
    // The list loses the retired ids together with the challenges and keeps its order.
    EXPECT_EQ(server->state()["finishedChallenges"],
              json({"challenge-1", "challenge-4", "challenge-5", "challenge-6", "challenge-7"}));
    EXPECT_EQ(server->state()["players"]["ann"]["statistics"]["played"], 7) << "the player's record stays";

    EXPECT_EQ(localbackend::retireFinishedChallenges(*server, 4), 0u) << "nothing more to retire";
    // With 5 removed by hand and 9 added, ann's newest four are 4, 6, 7 and 9, and 1 stays for
    // Bea. Nothing is retired, and the id without a challenge is dropped from the list without
    // being counted.
    server->state()["challenges"].erase("challenge-5");
    add(9, {seat("ann"), seat("bot-9", true)});
    EXPECT_EQ(localbackend::retireFinishedChallenges(*server, 4), 0u) << "a challenge already gone frees a place";
    EXPECT_EQ(server->state()["finishedChallenges"],
              json({"challenge-1", "challenge-4", "challenge-6", "challenge-7", "challenge-9"}));
}

TEST_F(FinishedChallengesTest, AStateWithoutTheListIsListedInTheOrderTheChallengesWereMade) {
    // As saved before finished challenges were listed: numbered ids, stored in text order.
    for (int n : {2, 10, 9, 11, 1}) {
        server->state()["challenges"]["challenge-" + std::to_string(n)] = {
            {"players", {seat("ann"), seat("bot", true)}}, {"match", {{"finished", true}}}};
    }
    server->state()["challenges"]["challenge-12"] = {{"players", {seat("ann")}}, {"match", {{"finished", false}}}};
    server->state()["challenges"]["broken"] = "not a challenge";
    // A value that is not a list is treated like a missing one, and the list is built again from
    // the challenges themselves.
    server->state()["finishedChallenges"] = 5;  // damaged

    // Ordered by number the finished ones are 1, 2, 9, 10 and 11, so keeping two retires 1, 2 and
    // 9. In text order 2 and 9 would come last and the wrong pair would stay.
    EXPECT_EQ(localbackend::retireFinishedChallenges(*server, 2), 3u);
    EXPECT_EQ(remaining(), (std::vector<std::string>{"broken", "challenge-10", "challenge-11", "challenge-12"}))
        << "9 before 10: the newest two finished stay, the running and the damaged entries are not touched";
    EXPECT_EQ(server->state()["finishedChallenges"], json({"challenge-10", "challenge-11"}));
}

// The same fixture with the backend's standard handlers on. The test only lets time pass and never
// calls the retirement itself.
class RetiredByTheWatcherTest : public FinishedChallengesTest {
protected:
    RetiredByTheWatcherTest() : FinishedChallengesTest(true) {}
};

TEST_F(RetiredByTheWatcherTest, AnnouncedMatchesBeyondTheNewestAreRetiredAndTheFileShrinks) {
    // Three matches more than the limit, all by the same player, so exactly challenge-1 to
    // challenge-3 have to go.
    for (int n = 1; n <= static_cast<int>(localbackend::finishedChallengesKept) + 3; ++n) add(n, {seat("ann"), seat("bot", true)});
    // One and a half times the check time, long enough for a check to have come round.
    server->advance(localbackend::achievementCheckSeconds * 1.5);

    const auto& challenges = server->state()["challenges"];
    EXPECT_EQ(challenges.size(), localbackend::finishedChallengesKept);
    for (const auto& [id, challenge] : challenges.items()) {
        // The default of false makes a challenge without the mark fail. Retirement must not
        // overtake the announcement, or a match could vanish before its achievements were told.
        EXPECT_TRUE(challenge.value("achievementsAnnounced", false)) << id << " was announced before it could go";
    }
    EXPECT_FALSE(challenges.contains("challenge-1"));
    EXPECT_TRUE(challenges.contains("challenge-" + std::to_string(localbackend::finishedChallengesKept + 3)));
    // The old backend is closed before a new one opens the same folder, so the new one reads what
    // the old one left stored.
    server.reset();
    // Started without the standard handlers, so nothing here retires matches again. What is absent
    // now was already absent from the stored state.
    server = std::make_unique<localbackend::LocalBackend>(
        localbackend::LocalBackendSettings{.dataFolder = folder.path(),
                                           .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
                                           .registerStandardHandlers = false});
    EXPECT_FALSE(server->state()["challenges"].contains("challenge-1")) << "the stored state no longer holds the retired match";
    EXPECT_EQ(server->state()["challenges"].size(), localbackend::finishedChallengesKept);
}

}  // namespace
