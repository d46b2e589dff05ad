// The earlier friend-request module, the first friends module's context and the earlier pending
// row: they build and bind, their answers travel on their own signals, and the live ones stay quiet.

#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "friendRequest/v2/FriendRequestContext.h"
#include "friendRequest/v2/FriendRequestService.h"
#include "friendRequest/v2/FriendRequestSignals.h"
#include "friendchallenge/FriendChallengeContext.h"
#include "friendchallenge/FriendChallengeSignals.h"
#include "friendchallenge/v2/PendingRequestItemView.h"

namespace friendstest {
namespace {

namespace fr = com::tarnwickgames::friendRequest::v2;

// Builds the older friend modules beside the running live one and checks that they work without
// disturbing it. For the friend-request module, a signal raised in its own context becomes a
// backend request, the test answers that request through the transport, and the reply returns on
// that module's response signal. Meanwhile the live response signal and the actions list are
// watched and must stay empty. The older context's signals are looked up through the root, and the
// row view is driven by hand with no context at all.
class SupersededFriendModulesTest : public FriendsFixture {
protected:
    SupersededFriendModulesTest() : FriendsFixture(true) { start(); }
};

TEST_F(SupersededFriendModulesTest, TheEarlierModuleBindsAndAnswersOnItsOwnSignals) {
    std::vector<FriendActionResponse> live;
    // The subscription handle goes into listeners so that it outlasts this statement; dropped at
    // once, live would stay empty whatever happened.
    listeners.push_back(local<FriendChallengeActionResponseSignal>()->scoped([&](const FriendActionResponse& r) { live.push_back(r); }));
    auto earlier = ioc::makeContext<fr::FriendRequestContext>(nullptr);
    // The banner under this context misses the live module's signals: it belongs under that one.
    EXPECT_EQ(earlier->validate(), std::vector<std::string>{"com::tarnwickgames::friendchallenge::v2::FriendRequestMediator: "
                                                            "no binding for com::tarnwickgames::friendchallenge::v2::"
                                                            "FriendChallengeActionRequestSignal"});
    auto& in = earlier->injectionBinder();
    // Counts replies on the challenge-accept response signal. One of the four cases below is a
    // challenge accept, so the total must end at 1, which shows that the other three replies do
    // not leak onto it.
    int accepted = 0;
    listeners.push_back(in.get<fr::GetChallengeAcceptResponseSignal>()->scoped(
        [&](const common::ServiceResponse& r, const backend::Document& d) {
            EXPECT_EQ(r.serviceResponse, common::EnumServiceResponse::SUCCESS);
            EXPECT_EQ(d.getString("Response"), "success");
            ++accepted;
        }));
    struct Case {
        std::function<void()> raise;
        std::string key, attribute;
    };
    // The same "bea" travels under three attribute names: friendId for both challenge answers,
    // friendName for accepting a friend request and playerName for rejecting one. Making them
    // uniform would change the requests the backend receives.
    const std::vector<Case> cases{
        {[&] { in.get<fr::SendChallengeAcceptSignal>()->dispatch("bea"); }, "AcceptChallengeRequest", "friendId"},
        {[&] { in.get<fr::SendChallengeRejectedSignal>()->dispatch("bea"); }, "RejectChallengeRequest", "friendId"},
        {[&] { in.get<fr::SendFrienRequestAcceptfromFRSignal>()->dispatch("bea"); }, "AcceptFriendRequest", "friendName"},
        {[&] { in.get<fr::SendFrienRequestRejectfromFRSignal>()->dispatch("bea"); }, "RejectFriendRequest", "playerName"},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the size check below means one request per signal.
        transport->clearSent();
        c.raise();
        // The request is looked for one frame after the signal is raised, not directly after it.
        frames(1);
        ASSERT_EQ(transport->sent().size(), 1u) << c.key;
        EXPECT_EQ(transport->last().eventKey, c.key);
        // Attributes are read by position, so the order in which the request is filled counts: the
        // name first, then gameCode.
        EXPECT_EQ(transport->last().attributes.items()[0].name, c.attribute);
        EXPECT_EQ(transport->last().attributes.items()[1].name, "gameCode");
        // The reply is matched to the request by its id, and the frames that follow let it reach
        // the listeners before the next case clears the transport.
        transport->answerScript(transport->last().id, {{"Response", "success"}});
        frames();
    }
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(live.empty());
    EXPECT_TRUE(actions.empty()) << "the live friend actions are not raised";
}

// The lookups go through the root's binder rather than that of the first context, which proves the
// signals are bound across contexts. The empty validate() list means no binding is missing.
TEST_F(SupersededFriendModulesTest, TheFirstFriendsContextBindsItsElevenSignalsForAll) {
    auto first = ioc::makeContext<com::tarnwickgames::friendchallenge::FriendChallengeContext>(nullptr);
    EXPECT_EQ(first->validate(), std::vector<std::string>{});
    namespace old = com::tarnwickgames::friendchallenge;
    EXPECT_NE(root().injectionBinder().tryGet<old::SendInviteFriendSignal>(), nullptr);
    EXPECT_NE(root().injectionBinder().tryGet<old::GetLogOutFriendChallengeSignal>(), nullptr);
}

// A row needs both a kept record and a signal before a click has any effect. Initialize fills in
// the texts but keeps no record, while InitializePendingRequest keeps one.
TEST_F(SupersededFriendModulesTest, TheEarlierPendingRowRaisesOnlyWithSignalsSupplied) {
    engine::GameObject& row = engine::GameObject::createUi("Row", nullptr);
    auto& name = row.addUiChild("Name").addComponent<engine::Text>();
    auto& number = row.addUiChild("Number").addComponent<engine::Text>();
    auto& cell = row.addComponent<PendingRequestItemView>();
    cell.displayName = &name;
    cell.numberText = &number;
    cell.Initialize(PendingRequestData{"bea@example.com", "Bea", true}, 4);
    EXPECT_EQ(name.text(), "Bea");
    EXPECT_EQ(number.text(), "4");
    cell.OnAcceptClicked();  // no record kept, no signal: nothing
    cell.InitializePendingRequest(PendingRequestData{"cal@example.com", "Cal", false});
    std::vector<std::string> raised;
    // No context injects this row, so the test supplies the signal itself.
    cell.sendRejectRequestSignal = std::make_shared<com::tarnwickgames::friendchallenge::SendRejectRequestSignal>();
    auto heard = cell.sendRejectRequestSignal->scoped([&](const std::string& n) { raised.push_back(n); });
    cell.OnRejectClicked();
    // The signal carries the address from the record, not the display name "Cal" that a player
    // sees.
    EXPECT_EQ(raised, std::vector<std::string>{"cal@example.com"});
}

}  // namespace
}  // namespace friendstest
