// The friend actions: the event and attributes of each, their own answers, the published outcomes.

#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "hosting/Host.h"

namespace friendstest {
namespace {

// Uses the scripted transport, so no request is answered until the test answers it. That allows
// answers in any order, error answers and malformed data.
class FriendActionTest : public FriendsFixture {
protected:
    FriendActionTest() : FriendsFixture(true) {
        start();
        // These signals belong to the module's own context, which exists only after start(). The
        // handles join the fixture's list, so they stay connected for the whole test.
        listeners.push_back(local<FriendChallengeActionResponseSignal>()->scoped(
            [this](const FriendActionResponse& r) { outcomes.push_back(r); }));
        listeners.push_back(local<FriendsListDataResponseSignal>()->scoped([this](const FriendsList& l) { lists.push_back(l); }));
    }

    // Raises one action and returns the request it caused. Clearing first makes the size check
    // mean exactly one request for this action. The result refers to the transport's own record,
    // which the next call clears, so take what is needed from it before then.
    const backend::Request& raise(FriendActionType type, const std::string& name) {
        transport->clearSent();
        local<FriendChallengeActionRequestSignal>()->dispatch(FriendActionRequest{type, name});
        frames(1);
        EXPECT_EQ(transport->sent().size(), 1u);
        return transport->last();
    }

    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> analytics(const std::string& prefix) {
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> out;
        for (const auto& e : runtime.service<hosting::Host>().device()->analytics.events()) {
            // Searching backwards from position 0 can match only at the start, so this is a
            // starts-with test. The prefix "response_add_friend" thus finds both the success and
            // the failure event.
            if (e.name.rfind(prefix, 0) == 0) out.emplace_back(e.name, e.parameters);
        }
        return out;
    }

    std::vector<FriendActionResponse> outcomes;
    std::vector<FriendsList> lists;
};

TEST_F(FriendActionTest, EachActionSendsItsEventWithItsAttributesAndPublishesItsOutcome) {
    struct Case {
        FriendActionType type;
        std::string key;
        std::vector<std::string> attributes;  // names in order
        const char* analytics;                // nullptr: none logged
    };
    // The target's name travels under a different attribute for different actions: "friendName",
    // "playerName" or "friendId". The event keys do not all follow the enum names either, as
    // RejectFriend and ChallengeAccept show.
    const std::vector<Case> cases{
        {FriendActionType::InviteFriend, "InviteFriend", {"friendName", "gameCode"}, "response_add_friend_success"},
        {FriendActionType::RemoveFriend, "RemoveFriend", {"friendName", "gameCode"}, "response_remove_friend_success"},
        {FriendActionType::RejectFriend, "RejectFriendRequest", {"playerName", "gameCode"}, nullptr},
        {FriendActionType::AcceptFriend, "AcceptFriendRequest", {"friendName", "gameCode"}, nullptr},
        {FriendActionType::ChallengeFriend, "ChallengeFriend", {"friendName", "gameCode"}, "response_challenge_friend_success"},
        {FriendActionType::ChallengeAccept, "AcceptChallengeRequest", {"friendId", "gameCode"}, nullptr},
        {FriendActionType::ChallengeReject, "RejectChallengeRequest", {"friendId", "gameCode"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        outcomes.clear();
        // The device's analytics log keeps growing over the cases, so the count before the action
        // is the base for the check after it.
        const std::size_t logged = analytics("response_").size();
        const backend::Request& sent = raise(c.type, "bea@example.com");
        EXPECT_EQ(sent.eventKey, c.key);
        EXPECT_TRUE(sent.durable);
        std::vector<std::string> names;
        for (const auto& a : sent.attributes) names.push_back(a.name);
        // Compares the whole list, so an extra attribute or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(names, c.attributes);
        EXPECT_EQ(sent.attributes.getString(c.attributes[0]), "bea@example.com");
        EXPECT_EQ(sent.attributes.getString("gameCode"), "Cricket");
        transport->answerScript(sent.id, {{"Response", "success"}, {"Message", "done"}});
        frames();
        // The type and the name are not part of the answer, so they must have been kept from the
        // request. The message and the response come from the answer.
        EXPECT_EQ(outcomes, (std::vector<FriendActionResponse>{{c.type, "bea@example.com", "done", "success"}}));
        const auto events = analytics("response_");
        // For a case without analytics the count has to stay the same, which also catches an event
        // logged under another "response_" name. The assertion protects the back() below from an
        // empty list.
        ASSERT_EQ(events.size(), logged + (c.analytics ? 1 : 0));
        if (c.analytics) {
            EXPECT_EQ(events.back().first, c.analytics);
            EXPECT_EQ(events.back().second.at(1), (std::pair<std::string, std::string>{"friendusername", "bea@example.com"}));
        }
    }
    // Fetching the list goes through the same signal but has no target. The empty name is left out
    // of the request altogether, and "gameCode" is its single attribute.
    const backend::Request& list = raise(FriendActionType::GetData, "");
    EXPECT_EQ(list.eventKey, "GetFriendsData");
    ASSERT_EQ(list.attributes.size(), 1u);
    EXPECT_EQ(list.attributes.items()[0].name, "gameCode");
}

TEST_F(FriendActionTest, AnythingButAnExactSuccessIsLoggedAsAFailureWithItsMessage) {
    // The first answer differs from success by one capital letter, the second has no "Response" at
    // all. Both must take the failure path and still pass their message on to analytics.
    for (const nlohmann::json& answer : {nlohmann::json{{"Response", "Success"}, {"Message", "odd case"}},
                                         nlohmann::json{{"Message", "odd case"}}}) {
        const backend::Request& sent = raise(FriendActionType::InviteFriend, "bea@example.com");
        transport->answerScript(sent.id, answer);
        frames();
        const auto events = analytics("response_add_friend");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().first, "response_add_friend_failure");
        EXPECT_EQ(events.back().second.at(1), (std::pair<std::string, std::string>{"failuremessage", "odd case"}));
    }
}

TEST_F(FriendActionTest, TwoOverlappingRequestsAreAnsweredSeparatelyInTheOrderTheAnswersCome) {
    // Drops the splashes recorded while the module was starting, which would otherwise be counted
    // with the spinners below.
    splashes.clear();
    transport->clearSent();
    local<FriendChallengeActionRequestSignal>()->dispatch(FriendActionRequest{FriendActionType::AcceptFriend, "bea@example.com"});
    local<FriendChallengeActionRequestSignal>()->dispatch(FriendActionRequest{FriendActionType::RemoveFriend, "cal@example.com"});
    frames(1);
    ASSERT_EQ(transport->sent().size(), 2u);
    // The ids are copied, not referred to, because the refetches add to the sent list while the
    // answers are still outstanding.
    const auto first = transport->sent()[0].id;
    const auto second = transport->sent()[1].id;
    // The later request is answered first. If answers were matched by order of sending, "removed"
    // would be published for the accepted friend.
    transport->answerScript(second, {{"Response", "success"}, {"Message", "removed"}});
    frames();
    transport->answerScript(first, {{"Response", "failure"}, {"Message", "no request"}});
    frames();
    EXPECT_EQ(outcomes, (std::vector<FriendActionResponse>{
                            {FriendActionType::RemoveFriend, "cal@example.com", "removed", "success"},
                            {FriendActionType::AcceptFriend, "bea@example.com", "no request", "failure"}}));
    // Each answer hid its own spinner; the panel's refetch after each shows one of its own.
    int shown = 0, hidden = 0;
    for (const Splash& s : splashes) {
        if (s.type == spalsh::SplashType::Spinner) ++(s.show ? shown : hidden);
    }
    // Two actions and two refetches show a spinner each, which makes four. The two actions are
    // answered, but the refetches are left open, so two are hidden.
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(hidden, 2);
    // The two actions and one refetch after each answer.
    ASSERT_EQ(transport->sent().size(), 4u);
    EXPECT_EQ(transport->sent()[2].eventKey, "GetFriendsData");
}

TEST_F(FriendActionTest, FailedAnswersPublishNothingAndAnExpiredSessionOpensItsPanel) {
    // Four failures follow in turn: an expired session, a refused action, a send that fails and a
    // list that cannot be read. Their effects are checked together after the last one.
    canvases.clear();
    const backend::Request& expired = raise(FriendActionType::ChallengeFriend, "bea@example.com");
    transport->answerError(expired.id, {{"authentication", "NOTAUTHORIZED"}});
    frames();
    // The exact list shows that the expired session opens its own panel and nothing else.
    EXPECT_EQ(canvases, (std::vector<std::pair<CanvasType, bool>>{{CanvasType::SessionExpired, true}}));
    const backend::Request& refused = raise(FriendActionType::InviteFriend, "bea@example.com");
    transport->answerError(refused.id, {{"friendName", "UNKNOWN"}});
    frames();
    transport->failNextSend();
    // Dispatched directly and not through raise(), which expects one recorded request and returns
    // it.
    local<FriendChallengeActionRequestSignal>()->dispatch(FriendActionRequest{FriendActionType::GetData, ""});
    frames();
    const backend::Request& malformed = raise(FriendActionType::GetData, "");
    // The name is a number where text is expected. A list with such an entry is dropped whole; no
    // partial list is published.
    transport->answerScript(malformed.id, {{"friendsList", {{{"userName", 7}}}}});
    frames();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(lists.empty());
    // The spinner must be hidden even when the answer cannot be read, or it would stay over the
    // screen.
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));

    // An empty object is a valid answer, unlike the malformed one before it. It publishes a list,
    // so a player without friends still gets an update.
    const backend::Request& bare = raise(FriendActionType::GetData, "");
    transport->answerScript(bare.id, nlohmann::json::object());
    frames();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], FriendsList{}) << "missing lists read as empty";
}

}  // namespace
}  // namespace friendstest
