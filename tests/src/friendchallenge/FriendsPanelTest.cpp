// The friends panel on the embedded backend: the tab chosen when a list arrives, the rows, the
// refetches after answers, presence on the shown rows, and the guest's add-friend offer.

#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "LayoutChecks.h"
#include "engine/RectTransform.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "friendchallenge/v2/FriendListItemView.h"
#include "hosting/Host.h"

namespace friendstest {
namespace {

// Runs on the embedded backend, so the lists, numbers and answers come from its state. Call
// befriendResidents() after start(), because it needs the signed-in player to exist there.
class FriendsPanelTest : public FriendsFixture {
protected:
    // The signed-in player's friends are two residents; a third has sent a request.
    void befriendResidents() {
        // Writes to the backend's state directly and tells the panel nothing, so the change
        // appears only after the next fetch. The player is taken as the first key under "players".
        auto& state = runtime.service<hosting::Host>().localBackend()->state();
        const std::string me = state["players"].begin().key();
        // Replaces the player's whole entry. A second call therefore undoes whatever was accepted
        // or removed since the first, which the removal test makes use of.
        state["friends"][me] = {{"friends", {"resident-1", "resident-3"}}, {"pending", {"resident-2"}},
                                {"sent", nlohmann::json::array()}, {"challenges", nlohmann::json::array()}};
    }

    // What a person sees of a row, in a form that compares by value. A whole expected tab can then
    // be written as a list, order included.
    struct Row {
        std::string name;
        std::string number;  // "" on a pending row
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows() {
        std::vector<Row> out;
        for (const auto* cell : panel().m_scroller->cells()) {
            const auto* row = dynamic_cast<const FriendListItemView*>(cell);
            // Cells of another type, hidden cells and cells with a negative index do not stand for
            // a shown entry and are passed over.
            if (row == nullptr || !row->gameObject().activeSelf() || cell->dataIndex < 0) continue;
            // One row type serves both tabs. The part that is active tells which kind it is, and
            // the number is read only from a friend row, so old text in a pending row is not
            // reported.
            const bool friendRow = row->m_friendsListUI->activeSelf();
            out.push_back({row->m_userNametext->text(), friendRow ? row->m_userSNo->text() : ""});
        }
        return out;
    }
    // Returns null when no active row has that name. Callers that press a button on the result
    // rely on the row being shown at that moment.
    FriendListItemView* rowOf(const std::string& name) {
        for (auto* cell : panel().m_scroller->cells()) {
            auto* row = dynamic_cast<FriendListItemView*>(cell);
            if (row != nullptr && row->gameObject().activeSelf() && row->m_userNametext->text() == name) return row;
        }
        return nullptr;
    }

    // As the backend's residents, rusty and crease are the two friends and ivy is the one with the
    // pending request.
    static constexpr const char* rusty = "rusty.willow@residents.stumpwell";
    static constexpr const char* ivy = "ivy.bails@residents.stumpwell";
    static constexpr const char* crease = "captain.crease@residents.stumpwell";
};

TEST_F(FriendsPanelTest, TheTabChosenWhenAListArrives) {
    start();
    befriendResidents();
    struct Case {
        std::string notificationType;
        int pendingsActive;
        TabType tab;
    };
    // The pending tab is chosen by the exact text "FriendChallenge" or by a stored 1 in
    // "pendingsActive"; otherwise it is the friends tab. The last case has a text that does not
    // count, so the stored 1 decides.
    const std::vector<Case> cases{
        {"FriendChallenge", 0, TabType::PendingRequest},
        {"FriendlyChallenge", 0, TabType::FriendRequest},  // the hub opens the panel for it, on the friends tab
        {"friendchallenge", 0, TabType::FriendRequest},    // exact text only
        {"", 1, TabType::PendingRequest},
        {"", 0, TabType::FriendRequest},
        {"Tournment", 1, TabType::PendingRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notificationType + " " + std::to_string(c.pendingsActive));
        // Both values are stored before opening, because they are read when the list arrives. Each
        // case sets both, so nothing carries over from the one before.
        prefs().setString("notificationType", c.notificationType);
        prefs().setInt("pendingsActive", c.pendingsActive);
        open();
        EXPECT_EQ(panel().tab, c.tab);
        // Were the values left in place, the next ordinary opening would land on the pending tab
        // again.
        EXPECT_EQ(prefs().getString("notificationType"), "") << "emptied on every arrival";
        EXPECT_EQ(prefs().getInt("pendingsActive"), 0);
        if (c.tab == TabType::PendingRequest) {
            // The pending row has no number, and the first heading changes with the tab: "ACCEPT"
            // here, "CHALLENGE" for friends.
            EXPECT_EQ(rows(), (std::vector<Row>{{ivy, ""}}));
            EXPECT_EQ(text(std::string(kBody) + "/FirstHeading"), "ACCEPT");
        } else {
            EXPECT_EQ(rows(), (std::vector<Row>{{rusty, "1"}, {crease, "2"}})) << "the backend's numbers";
            EXPECT_EQ(text(std::string(kBody) + "/FirstHeading"), "CHALLENGE");
        }
    }
    // Opened again with nothing stored: the friends tab.
    open();
    EXPECT_EQ(panel().tab, TabType::FriendRequest);
    // The count of pending requests shows on its tab button even while the friends tab is open.
    EXPECT_TRUE(visible(std::string(kBody) + "/PendingTabButton/PendingCount"));
    EXPECT_EQ(text(std::string(kBody) + "/PendingTabButton/PendingCount/Text"), "1");
}

// As a person reads the panel: an opaque screen, column headings apart over their columns, and each
// row's dot, number, name and two buttons side by side, each text within its place.
TEST_F(FriendsPanelTest, HeadingsAndRowsKeepTheirColumns) {
    start();
    befriendResidents();
    open();
    engine::GameObject& body = object(kBody);
    EXPECT_EQ(body.getComponent<engine::Image>()->color().a, 1.f) << "the hub must not show through";
    layoutchecks::expectLaidOut(body);
    layoutchecks::expectReachable(runtime, body);
    // Two rectangles are apart if one ends before the other begins, across or down. Touching edges
    // count as apart: one ending at x = 10 and another starting at x = 10 do not overlap.
    const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
    };
    const auto rectOf = [&](engine::GameObject& o) { return o.rectTransform()->worldRect(); };
    const engine::Rect first = rectOf(object(std::string(kBody) + "/FirstHeading"));
    const engine::Rect second = rectOf(object(std::string(kBody) + "/SecondHeading"));
    EXPECT_TRUE(apart(first, second));
    // A friend row is needed here, since the number and the challenge and remove buttons belong to
    // that kind.
    const FriendListItemView* row = rowOf(crease);
    ASSERT_NE(row, nullptr);
    // The order matters: places 3 and 4 are the two buttons, and the heading checks at the end
    // refer to them by index.
    const std::vector<engine::Rect> parts{rectOf(row->m_onlineIndication->gameObject()),
                                          rectOf(row->m_userSNo->gameObject()), rectOf(row->m_userNametext->gameObject()),
                                          rectOf(row->m_challengeButton->gameObject()),
                                          rectOf(row->m_friendRemoveButton->gameObject())};
    // Compares each pair once, ten pairs for five parts. The message names the two that overlap.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_TRUE(apart(parts[i], parts[j])) << i << " on " << j;
    }
    // Each heading over its column.
    EXPECT_NEAR(first.center().x, parts[3].center().x, 1.f);
    EXPECT_NEAR(second.center().x, parts[4].center().x, 1.f);
}

TEST_F(FriendsPanelTest, EmptyTabsSayNothingExistsAndTheCurrentTabIsNotReloaded) {
    start();
    open();
    EXPECT_TRUE(visible(kBody));
    // The text depends on the tab, so an empty list is explained differently for friends and for
    // pending requests.
    EXPECT_EQ(text(std::string(kBody) + "/DataInfoText"), "No Friends Exist");
    EXPECT_FALSE(visible(std::string(kBody) + "/PendingTabButton/PendingCount"));
    press(std::string(kBody) + "/PendingTabButton");
    EXPECT_EQ(text(std::string(kBody) + "/DataInfoText"), "No Pending Requests Exist");
    // The backend now holds a pending request that the panel has not fetched. If pressing the
    // current tab loaded the list again, a row for it would appear.
    befriendResidents();
    press(std::string(kBody) + "/PendingTabButton");  // the current tab: its text only
    EXPECT_TRUE(rows().empty());
}

TEST_F(FriendsPanelTest, AcceptingReopensThePendingTabAndRemovingTheFriendsTab) {
    start();
    befriendResidents();
    // Makes the panel open on the pending tab, the one that shows the accept button.
    prefs().setString("notificationType", "FriendChallenge");
    open();
    rowOf(ivy)->m_inviteAcceptButton->press();
    frames();
    // The last action raised is the fetch and not the acceptance, so the new list comes from the
    // backend. The panel stays on the pending tab, now empty.
    EXPECT_EQ(actions.back(), (FriendActionRequest{FriendActionType::GetData, ""})) << "refetched after the answer";
    EXPECT_EQ(panel().tab, TabType::PendingRequest);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(text(std::string(kBody) + "/ResponsePopup/Text"), "You and " + std::string(ivy) + " are now friends");
    EXPECT_EQ(object(std::string(kBody) + "/ResponsePopup/Text").getComponent<engine::Text>()->color(), (engine::Color{0.f, 1.f, 0.f, 1.f}));

    press(std::string(kBody) + "/FriendsTabButton");
    // No frame runs between the press and this check, so changing the tab fills the rows at once.
    // The accepted friend makes three.
    EXPECT_EQ(rows().size(), 3u);
    rowOf(rusty)->m_friendRemoveButton->press();
    // The remove button asks first. The request goes out with the Yes button, so the name has to
    // be remembered until then.
    EXPECT_TRUE(visible(std::string(kBody) + "/RemoveConfirmationPanel"));
    befriendResidents();  // the list changes on the backend before the answer: the remembered name is removed
    press(std::string(kBody) + "/RemoveConfirmationPanel/Box/YesButton");
    frames();
    EXPECT_FALSE(visible(std::string(kBody) + "/RemoveConfirmationPanel"));
    EXPECT_EQ(panel().tab, TabType::FriendRequest);
    // The reset put two friends on the backend, and removing rusty leaves crease. Its number goes
    // from 2 to 1, as the backend numbers the remaining list afresh.
    EXPECT_EQ(rows(), (std::vector<Row>{{crease, "1"}}));
}

TEST_F(FriendsPanelTest, PresenceChangesOnlyTheShownRowOfThatFriend) {
    start();
    befriendResidents();
    open();
    // Finds the row again on each call, so it reads the colour shown now and not one kept from
    // earlier.
    const auto colour = [this](const char* name) { return rowOf(name)->m_onlineIndication->color(); };
    const engine::Color online = colour(rusty);
    // Each message fails in one way: the status flag is false, "isOnline" is missing, or the name
    // belongs to no shown friend. A missing "isOnline" must not be taken as offline.
    const std::vector<nlohmann::json> ignored{
        {{"FriendStatus", false}, {"isOnline", false}, {"userName", rusty}},
        {{"FriendStatus", true}, {"userName", rusty}},
        {{"FriendStatus", true}, {"isOnline", false}, {"userName", "stranger@example.com"}},
    };
    for (const auto& data : ignored) push("FriendStatusMessage", data);
    EXPECT_EQ(colour(rusty), online);
    // The same friend with both fields present. The other friend's colour is checked too, so a
    // change applied to all rows would fail.
    push("FriendStatusMessage", {{"FriendStatus", true}, {"isOnline", false}, {"userName", rusty}});
    EXPECT_NE(colour(rusty), online);
    EXPECT_EQ(colour(crease), online);
    // Presence touches the row and not the list behind it, so code that reads the list still sees
    // the value from the last fetch.
    EXPECT_TRUE(panel().data->friendsListData[0].isOnline) << "the kept list is not changed";
}

TEST_F(FriendsPanelTest, AddingAFriendSendsTheTypedNameAndAnEmptyNameIsRefusedOnScreen) {
    start();
    open();
    press(std::string(kBody) + "/AddFriendButton");
    EXPECT_TRUE(visible(std::string(kBody) + "/AddFriendPopupHolder"));
    // Pressed with nothing typed. The popup stays open, so the player can enter a name without
    // starting over.
    press(std::string(kBody) + "/AddFriendPopupHolder/AddFriendPopup/SendButton");
    run(0.3f);
    EXPECT_EQ(text(std::string(kBody) + "/ResponsePopup/Text"), "Enter Player Name");
    EXPECT_TRUE(visible(std::string(kBody) + "/AddFriendPopupHolder"));
    // Opening the panel has already raised actions, so the check below counts from here.
    const std::size_t before = actions.size();
    // The leading space is deliberate: the name must reach the request exactly as typed.
    object(std::string(kBody) + "/AddFriendPopupHolder/AddFriendPopup/NameInput")
        .getComponent<engine::InputField>()->setText(std::string(" ") + rusty);
    press(std::string(kBody) + "/AddFriendPopupHolder/AddFriendPopup/SendButton");
    run(0.3f);
    // One more action than before means that the refused empty name and the accepted one did not
    // both send.
    ASSERT_EQ(actions.size(), before + 1);
    EXPECT_EQ(actions.back(), (FriendActionRequest{FriendActionType::InviteFriend, std::string(" ") + rusty})) << "untrimmed";
    EXPECT_FALSE(visible(std::string(kBody) + "/AddFriendPopupHolder"));
}

TEST_F(FriendsPanelTest, AGuestIsOfferedLoginForThreeSecondsAndSendsNothing) {
    start("STORE_GUEST_PLAYER");
    open();
    const std::size_t before = actions.size();
    press(std::string(kBody) + "/AddFriendButton");
    EXPECT_TRUE(visible(std::string(kBody) + "/LoginPopup"));
    EXPECT_FALSE(visible(std::string(kBody) + "/AddFriendPopupHolder"));
    // The checks lie on both sides of three seconds: the offer is still there at 2.9 and gone at
    // 3.1. No press is needed to close it.
    run(2.9f);
    EXPECT_TRUE(visible(std::string(kBody) + "/LoginPopup"));
    run(0.2f);
    EXPECT_FALSE(visible(std::string(kBody) + "/LoginPopup"));
    // Neither the button nor the closing of the offer raised a friend action for the guest.
    EXPECT_EQ(actions.size(), before);
}

}  // namespace
}  // namespace friendstest
