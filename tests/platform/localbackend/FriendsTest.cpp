// Friend requests, challenges, presence and the residents of the embedded backend.

#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "localbackend/ResidentBots.h"

namespace {

constexpr const char* rusty = "rusty.willow@residents.stumpwell";

// Reduces a list of friends or requests to the user names, in the order given. An entry without
// one gives an empty string and so shows up in a comparison instead of being skipped.
std::vector<std::string> names(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e.value("userName", std::string()));
    return out;
}

class FriendsTest : public SocialFixture {};

TEST_F(FriendsTest, AResidentAcceptsAFriendRequestAfterItsDelayAndTheFriendshipSurvivesARestart) {
    Player& ada = join("ada@example.com");
    EXPECT_EQ(act(ada, "InviteFriend", "friendName", rusty).value("Response", ""), "success");
    EXPECT_TRUE(friends(ada)["friendsList"].empty()) << "not friends before the resident answers";

    // Lets the backend's time run past the delay after which a resident answers.
    wait(4.0);
    const auto accepted = notices(ada, "AcceptFriendRequest");
    // The count is asserted before the first notice is read, and it also shows that the answer is
    // sent once.
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].getString("Message"), "Rusty Willow accepted your friend request");
    const nlohmann::json list = friends(ada)["friendsList"];
    ASSERT_EQ(list.size(), 1u);
    // The whole entry is compared, so a field too many would fail as well. The index counts from
    // 1, and a resident is shown as online.
    EXPECT_EQ(list[0], (nlohmann::json{{"userName", rusty}, {"displayName", "Rusty Willow"}, {"isOnline", true}, {"index", 1}}));

    start();
    // Joins anew after the restart, so the friend can only come from the stored state and not from
    // the earlier session.
    Player& again = join("ada@example.com");
    EXPECT_EQ(names(friends(again)["friendsList"]), std::vector<std::string>{rusty});
}

TEST_F(FriendsTest, AChallengeToAResidentIsAcceptedAndTheFriendlyRequestIsPairedWithThatResident) {
    Player& ada = join("ada@example.com");
    // The friendship has to exist first, because a challenge to somebody who is not a friend is
    // refused.
    act(ada, "InviteFriend", "friendName", rusty);
    wait(4.0);
    EXPECT_EQ(act(ada, "ChallengeFriend", "friendName", rusty).value("Response", ""), "success");
    wait(4.0);
    ASSERT_EQ(notices(ada, "ChallengeAccepted").size(), 1u);

    // The accepted challenge does not start a match by itself. The player still asks for a
    // friendly match, and the request names no opponent: the backend has to remember who accepted.
    const auto answer = call(ada, backend::Request::event("StartMultiplayerMatch")
                                      .with("matchtype", "friends_match").with("tournamentId", "").with("gamecode", "Cricket"));
    EXPECT_EQ(answer.scriptData().getString("Response"), "success");
    wait(1.0);
    std::optional<backend::PushMessage> started;
    for (const auto& m : ada.received) {
        if (m.kind() == backend::PushKind::ChallengeStarted) started = m;
    }
    // Only one second has passed since the request, so a start found here cannot come from waiting
    // out the usual search time.
    ASSERT_TRUE(started) << "paired at once with the resident, no 30 s wait";
    EXPECT_EQ(started->scriptData().getString("OpponentEmailId"), rusty);
    const auto& seats = server->state()["challenges"][*started->challengeId()]["players"];
    // The push names the resident by user name, while the seat holds an id of its own and is
    // marked as a bot. Seat 1 is the opponent's.
    EXPECT_EQ(seats[1]["id"], "resident-1");
    EXPECT_EQ(seats[1]["bot"], true);
}

TEST_F(FriendsTest, TwoPlayersBefriendChallengeAndArePairedWithEachOtherOnly) {
    Player& ada = join("ada@example.com");
    Player& bea = join("bea@example.com");
    Player& cal = join("cal@example.com");

    act(ada, "InviteFriend", "friendName", "bea@example.com");
    const auto request = notices(bea, "FriendRequest");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].getString("playerName"), "ada@example.com");
    // The request is checked in both forms, as the notice pushed at once and as the pending entry
    // Bea can read later.
    EXPECT_EQ(names(friends(bea)["pendingRequest"]), std::vector<std::string>{"ada@example.com"});
    EXPECT_EQ(act(bea, "AcceptFriendRequest", "friendName", "ada@example.com").value("Response", ""), "success");
    ASSERT_EQ(notices(ada, "AcceptFriendRequest").size(), 1u);

    act(ada, "ChallengeFriend", "friendName", "bea@example.com");
    const auto invite = notices(bea, "ChallengeFriend");
    ASSERT_EQ(invite.size(), 1u);
    EXPECT_EQ(invite[0].getString("friendId"), "ada@example.com");
    EXPECT_EQ(act(bea, "AcceptChallengeRequest", "friendId", "ada@example.com").value("Response", ""), "success");
    wait(0.5);
    EXPECT_EQ(notices(ada, "ChallengeAccepted").size(), 1u);
    // Both sides are told, because each has to send its own request for the friendly match before
    // they can be paired.
    EXPECT_EQ(notices(bea, "ChallengeAccepted").size(), 1u) << "the accepting side starts its matchmaking too";

    // The request is the same for all three players and carries no opponent, so nothing in it
    // tells Cal from the two who agreed to play.
    const auto friendly = [this](Player& p) {
        call(p, backend::Request::event("StartMultiplayerMatch").with("matchtype", "friends_match").with("tournamentId", "")
                    .with("gamecode", "Cricket"));
    };
    friendly(cal);  // a stranger asking first must not take Bea's seat
    friendly(ada);
    friendly(bea);
    wait(1.0);
    // Gives the id of the last challenge started for a player, or an empty string if none was.
    const auto startedFor = [](const Player& p) {
        std::string id;
        for (const auto& m : p.received) {
            if (m.kind() == backend::PushKind::ChallengeStarted) id = m.challengeId().value_or("");
        }
        return id;
    };
    // Checked before the comparison, because two players without any match would both give an
    // empty string and count as equal.
    EXPECT_FALSE(startedFor(ada).empty());
    EXPECT_EQ(startedFor(ada), startedFor(bea));
    EXPECT_EQ(startedFor(cal), "");
}

TEST_F(FriendsTest, RefusalsAndTheirAnswers) {
    Player& ada = join("ada@example.com");
    Player& bea = join("bea@example.com");
    Player& guest = join("gus@example.com", "STORE_GUEST_PLAYER");
    struct Case {
        Player* who;
        const char* key;
        const char* attribute;
        std::string name;
        std::string response;  // "" : refused with error data
    };
    // The rows show two kinds of refusal. A name that is unknown or empty gives an error, while a
    // known player in the wrong state, such as a guest, oneself or somebody who is not a friend,
    // gives an ordinary answer with failure.
    const std::vector<Case> cases{
        {&guest, "InviteFriend", "friendName", rusty, "failure"},
        {&ada, "InviteFriend", "friendName", "ada@example.com", "failure"},
        {&ada, "InviteFriend", "friendName", "nobody@example.com", ""},
        {&ada, "InviteFriend", "friendName", "", ""},
        {&ada, "ChallengeFriend", "friendName", "bea@example.com", "failure"},   // not a friend
        {&ada, "AcceptFriendRequest", "friendName", "bea@example.com", "failure"},  // nothing pending
        {&ada, "RejectFriendRequest", "playerName", "bea@example.com", "failure"},
        {&ada, "AcceptChallengeRequest", "friendId", "bea@example.com", "failure"},
        {&ada, "RemoveFriend", "friendName", "bea@example.com", "failure"},
    };
    for (const Case& c : cases) {
        // The attribute that carries the name differs between events (friendName, playerName or
        // friendId), so it is part of the row.
        auto request = backend::Request::event(c.key);
        request.with(c.attribute, c.name).with("gameCode", "Cricket");
        const auto answer = call(*c.who, std::move(request));
        if (c.response.empty()) {
            EXPECT_TRUE(answer.hasErrors()) << c.key << " " << c.name;
        } else {
            EXPECT_EQ(answer.scriptData().getString("Response"), c.response) << c.key << " " << c.name;
        }
    }
    // A friend who signed off cannot be challenged.
    act(ada, "InviteFriend", "friendName", "bea@example.com");
    act(bea, "AcceptFriendRequest", "friendName", "ada@example.com");
    // Destroying the client is how a player signs off in these tests. The account and the
    // friendship remain.
    bea.client.reset();
    const auto offline = act(ada, "ChallengeFriend", "friendName", "bea@example.com");
    EXPECT_EQ(offline.value("Response", ""), "failure");
    EXPECT_EQ(offline.value("Message", ""), "bea is not online");
}

TEST_F(FriendsTest, RejectAndRemoveTellTheOtherSideAndEmptyTheLists) {
    Player& ada = join("ada@example.com");
    Player& bea = join("bea@example.com");
    act(ada, "InviteFriend", "friendName", "bea@example.com");
    EXPECT_EQ(act(bea, "RejectFriendRequest", "playerName", "ada@example.com").value("Response", ""), "success");
    EXPECT_EQ(notices(ada, "RejectFriendRequest").size(), 1u);
    EXPECT_TRUE(friends(bea)["pendingRequest"].empty());

    // A rejected request does not bar a new one, so the same two players can start over.
    act(ada, "InviteFriend", "friendName", "bea@example.com");
    act(bea, "AcceptFriendRequest", "friendName", "ada@example.com");
    act(ada, "ChallengeFriend", "friendName", "bea@example.com");
    // Turning down a challenge ends only the challenge. The friendship is still there, or the
    // removal below could not succeed.
    EXPECT_EQ(act(bea, "RejectChallengeRequest", "friendId", "ada@example.com").value("Response", ""), "success");
    EXPECT_EQ(notices(ada, "ChallengeRejected").size(), 1u);
    EXPECT_EQ(act(ada, "RemoveFriend", "friendName", "bea@example.com").value("Response", ""), "success");
    EXPECT_TRUE(friends(ada)["friendsList"].empty());
    // Ada alone removes the friend, yet the entry must go from both lists.
    EXPECT_TRUE(friends(bea)["friendsList"].empty());
}

TEST_F(FriendsTest, PresenceIsPushedToFriendsWhenAPlayerSignsInAndOut) {
    Player& ada = join("ada@example.com");
    Player& bea = join("bea@example.com");
    act(ada, "InviteFriend", "friendName", "bea@example.com");
    act(bea, "AcceptFriendRequest", "friendName", "ada@example.com");
    wait(1.5);
    // Drops what arrived while the friendship was made, so only the changes made from here on are
    // compared.
    ada.received.clear();
    bea.client.reset();
    // Time passes between signing out and signing in again, so the two changes are reported
    // separately and the first is not hidden by the second.
    wait(1.5);
    join("bea@example.com");
    wait(1.5);
    std::vector<std::pair<bool, std::string>> seen;
    for (const auto& d : notices(ada, "FriendStatus")) {
        seen.emplace_back(d.getBool("isOnline").value_or(true), d.getString("userName").value_or(""));
    }
    // Exactly two notices in this order, first gone and then back. A repeated or missing one fails
    // the comparison.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, std::string>>{{false, "bea@example.com"}, {true, "bea@example.com"}}));
    EXPECT_EQ(friends(ada)["friendsList"][0]["isOnline"], true);
    // Bea joined twice and still counts as one player, so signing in again goes to the existing
    // account.
    EXPECT_EQ(server->state()["players"].size(), 2u) << "residents are not accounts";
}

}  // namespace
