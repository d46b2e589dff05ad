// The notification banner: its queue and timing, which key of a push decides, the layouts, and
// the answers its buttons send.

#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "engine/RectTransform.h"
#include "game/v2/IMatchInfo.h"

namespace friendstest {
namespace {

// Pushes notices into a running client and checks what the banner makes of them. A push becomes an
// entry in the banner's queue, the banner shows entries one after another as run() advances time,
// and OnAcceptClicked or OnRejectClicked answers the entry on show. Results are read from the
// banner itself, from the scene under kPopUp, and from the lists actions, canvases and matches.
// Those lists keep growing, so a test clears them just before the step it measures. Tests that
// loop over cases in real time must also let one notice finish before pushing the next.
class NotificationBannerTest : public FriendsFixture {
protected:
    NotificationBannerTest() : FriendsFixture(true) { start(); }

    float popupY() { return object(kPopUp).rectTransform()->anchoredPosition().y; }
    // The dash marks "nothing on show", which keeps that state apart from a notice whose message
    // is empty.
    std::string shownMessage() {
        const requestNotification* now = banner().current();
        return now ? now->message : std::string("-");
    }
    // All social notices travel under this one extCode, so the keys inside the data have to tell
    // them apart.
    void social(nlohmann::json data) { push("JobSelectionMessage", std::move(data)); }
};

// A notice occupies 5 s plus a 2 s pause, so the three start near 0 s, 7 s and 14 s. The checks
// sit about 0.15 s either side of a change, which leaves room for frame steps and the slide; a new
// duration means moving them all.
TEST_F(NotificationBannerTest, NoticesShowOneAtATimeForFiveSecondsWithTwoSecondsBetween) {
    social({{"ChallengeRejected", true}, {"Message", "first"}});
    social({{"RejectFriendRequest", true}, {"Message", "second"}});
    run(0.05f);
    EXPECT_EQ(shownMessage(), "first");
    run(1.0f);
    EXPECT_FLOAT_EQ(popupY(), FriendRequestView::kShowY);
    run(3.8f);  // 4.85 s
    EXPECT_EQ(shownMessage(), "first");
    run(0.3f);  // 5.15 s: slid back, pausing
    EXPECT_EQ(shownMessage(), "-");
    EXPECT_FLOAT_EQ(popupY(), banner().anchorY());
    social({{"ChallengeAccepted", true}, {"Message", "third"}});  // during the pause: after the waiting one
    run(1.7f);  // 6.85 s
    EXPECT_EQ(shownMessage(), "-");
    run(0.3f);  // 7.15 s
    EXPECT_EQ(shownMessage(), "second");
    // The second notice runs from 7 s to about 12 s and its pause ends near 14 s, so at 14.15 s
    // the third has just come up.
    run(7.0f);  // 14.15 s
    EXPECT_EQ(shownMessage(), "third");
    // This reaches 19.15 s, just past the end of the third notice's 5 s.
    run(5.0f);
    EXPECT_EQ(shownMessage(), "-");
    EXPECT_TRUE(banner().queue().empty());
    EXPECT_EQ(banner().displayNumber(), 3u) << "each shown exactly once";
}

// "First" means the banner's own order of checking, not the order in the message, because
// nlohmann::json sorts object keys by default. The cases pin that order: FriendRequest beats
// ChallengeAccepted although it sorts after it, ChallengeFriend and AcceptFriendRequest both beat
// RejectFriendRequest, and ChallengeRejected beats AcceptFriendRequest. A commonNotification adds
// a second entry after the social one, but under another extCode the social key is ignored.
TEST_F(NotificationBannerTest, TheFirstSocialKeyDecidesAndACommonNoticeComesBeside) {
    struct Case {
        std::string extCode;
        nlohmann::json data;
        std::vector<requestNotification> queued;
    };
    const std::vector<Case> cases{
        {"JobSelectionMessage",
         {{"ChallengeAccepted", true}, {"FriendRequest", true}, {"playerName", "bea"}, {"Message", "m"}},
         {{"bea", "m", NotificationType::FriendRequestInvite}}},
        {"JobSelectionMessage",
         {{"RejectFriendRequest", true}, {"ChallengeFriend", true}, {"friendId", "cal"}, {"Message", "m"}},
         {{"cal", "m", NotificationType::ChallengeInvite}}},
        {"JobSelectionMessage",
         {{"AcceptFriendRequest", true}, {"ChallengeRejected", true}, {"Message", "m"}},
         {{"", "m", NotificationType::ChallengeReject}}},
        {"JobSelectionMessage",
         {{"RejectFriendRequest", true}, {"AcceptFriendRequest", true}, {"Message", "m"}},
         {{"", "m", NotificationType::RequestAccepted}}},
        {"JobSelectionMessage", {{"RejectFriendRequest", true}}, {{"", "", NotificationType::FriendReject}}},
        {"JobSelectionMessage",
         {{"FriendRequest", true}, {"playerName", "bea"}, {"Message", "m"}, {"commonNotification", true}},
         {{"bea", "m", NotificationType::FriendRequestInvite}, {"", "m", NotificationType::Common}}},
        {"AchievementReachableMessage", {{"commonNotification", true}, {"FriendRequest", true}, {"Message", "c"}},
         {{"", "c", NotificationType::Common}}},
        {"JobSelectionMessage", {{"TossSelection", true}, {"Message", "toss"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        // No time is run between cases, so earlier notices may still be waiting. The old length
        // marks where this push's entries begin, which holds as long as the push takes nothing off
        // the front.
        const std::size_t before = banner().queue().size();
        push(c.extCode, c.data);
        // Copies just the tail added by this push. For TossSelection the tail is empty, which
        // proves that an unrelated key queues nothing.
        const std::vector<requestNotification> queued(banner().queue().begin() + static_cast<long>(before), banner().queue().end());
        EXPECT_EQ(queued, c.queued);
    }
}

// The buttons depend on the kind of notice and on whether a match is being played. A challenge
// loses its accept button during a match but can still be rejected, while a friend request keeps
// both buttons. A common notice has neither icon nor buttons, and its text is widened from 586 to
// 850.
TEST_F(NotificationBannerTest, LayoutsOfTheNotices) {
    struct Case {
        nlohmann::json data;
        bool playing;
        bool accept, reject, icon;
        float width, x;
    };
    const std::vector<Case> cases{
        {{{"commonNotification", true}, {"Message", "news"}}, false, false, false, false, 850.f, 16.f},
        {{{"ChallengeFriend", true}, {"friendId", "bea"}}, false, true, true, true, 586.f, -92.f},
        {{{"ChallengeFriend", true}, {"friendId", "bea"}}, true, false, true, true, 586.f, -92.f},
        {{{"FriendRequest", true}, {"playerName", "bea"}}, true, true, true, true, 586.f, -92.f},
        {{{"ChallengeAccepted", true}}, true, false, false, true, 586.f, 35.f},
    };
    const std::string popup(kPopUp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        // Set before the push and for all cases, because the flag lives in the shared match model
        // and would otherwise carry over. It also keeps the ChallengeAccepted case from starting a
        // friendly match.
        get<game::v2::IMatchInfo>()->setIsPlaying(c.playing);
        social(c.data);
        run(0.1f);
        EXPECT_EQ(object(popup + "/AcceptButton").activeSelf(), c.accept);
        EXPECT_EQ(object(popup + "/RejectButton").activeSelf(), c.reject);
        EXPECT_EQ(object(popup + "/PlayerIcon").activeSelf(), c.icon);
        const auto* text = object(popup + "/Message").rectTransform();
        EXPECT_FLOAT_EQ(text->sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(text->anchoredPosition().x, c.x);
        // Together with the 0.1 s above this outlasts the 5 s on show and the 2 s pause, so the
        // next case's notice comes up at once.
        run(7.0f);
    }
    // An earned achievement arrives as its own push kind with no social key; its summary becomes
    // the message, and it gets the layout without buttons or icon.
    client().pushes().deliver(backend::PushMessage(
        backend::PushKind::AchievementEarned, backend::Document(nlohmann::json{{"summary", "Won 3 matches"}})));
    run(0.1f);
    EXPECT_EQ(shownMessage(), "Won 3 matches");
    EXPECT_FALSE(object(popup + "/AcceptButton").activeSelf());
    EXPECT_FALSE(object(popup + "/PlayerIcon").activeSelf());
}

// The answer goes to the name carried by the notice: friendId for a challenge, playerName for a
// friend request. Accepting a challenge also hides 13 screens, whereas the other answers hide
// none, and a notice that asks nothing sends nothing even when accept is called.
TEST_F(NotificationBannerTest, AcceptAndRejectAnswerTheNoticeOnShowOnce) {
    struct Case {
        nlohmann::json data;
        bool accept;
        std::vector<FriendActionRequest> sent;
        std::size_t hidden;  // screens hidden by the answer
    };
    const std::vector<Case> cases{
        {{{"ChallengeFriend", true}, {"friendId", "bea"}}, true, {{FriendActionType::ChallengeAccept, "bea"}}, 13},
        {{{"ChallengeFriend", true}, {"friendId", "bea"}}, false, {{FriendActionType::ChallengeReject, "bea"}}, 0},
        {{{"FriendRequest", true}, {"playerName", "cal"}}, true, {{FriendActionType::AcceptFriend, "cal"}}, 0},
        {{{"FriendRequest", true}, {"playerName", "cal"}}, false, {{FriendActionType::RejectFriend, "cal"}}, 0},
        {{{"ChallengeRejected", true}}, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump() + (c.accept ? " accept" : " reject"));
        social(c.data);
        run(0.1f);
        // Cleared once the notice is up, so what follows counts the answer's effects and not those
        // of the push.
        actions.clear();
        canvases.clear();
        auto& v = banner();
        // The second tap lands on a notice already answered. It must add nothing, so the expected
        // lists hold one action at most.
        for (int tap = 0; tap < 2; ++tap) c.accept ? v.OnAcceptClicked() : v.OnRejectClicked();
        EXPECT_EQ(actions, c.sent);
        std::size_t hidden = 0;
        // canvases records shows as well as hides; an entry counts here when its flag is false.
        for (const auto& [type, show] : canvases) hidden += show ? 0 : 1;
        EXPECT_EQ(hidden, c.hidden);
        // Far less than the 5 s a notice normally stays, so the panel can be gone by now only
        // because the answer ended it early.
        run(0.3f);
        EXPECT_FALSE(visible("FriendRequestCanvas/FriendRequestPanel")) << "the banner slid away";
        run(7.0f);
    }
}

// Both notices are queued before the first is answered. The accept must go to "bea", the notice on
// show, and not to "cal", the one that arrived last.
TEST_F(NotificationBannerTest, AFriendRequestFollowedByAChallengeIsAnsweredNoticeByNotice) {
    social({{"FriendRequest", true}, {"playerName", "bea"}, {"Message", "request"}});
    social({{"ChallengeFriend", true}, {"friendId", "cal"}, {"Message", "challenge"}});
    run(0.1f);
    banner().OnAcceptClicked();
    EXPECT_EQ(actions, (std::vector<FriendActionRequest>{{FriendActionType::AcceptFriend, "bea"}}));
    run(7.0f);
    EXPECT_EQ(shownMessage(), "challenge");
    EXPECT_TRUE(visible(std::string(kPopUp) + "/AcceptButton")) << "shown again at its turn, with its buttons";
}

// The match starts on the push itself, without a tap on the banner or a run() by the test.
TEST_F(NotificationBannerTest, AnAcceptedChallengeStartsTheFriendlyMatchAndClearsTheScreens) {
    canvases.clear();
    social({{"ChallengeAccepted", true}, {"Message", "Bea accepted your challenge"}});
    // An assertion that stops the test, since the lines below index matches[0].
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_TRUE(matches[0].isChallengeFriends);
    EXPECT_FALSE(matches[0].isNetPractice);
    EXPECT_TRUE(matches[0].tournmentId.empty());
    const std::vector<CanvasType> order{
        CanvasType::FriendChallenge, CanvasType::Leaderboard, CanvasType::Achievements, CanvasType::Deck,
        CanvasType::Settings, CanvasType::AchievementMissions, CanvasType::DailyBonus, CanvasType::Hints,
        CanvasType::Campaign, CanvasType::GameWall, CanvasType::Profile, CanvasType::DailyAchievements,
        CanvasType::Tournment};
    std::vector<std::pair<CanvasType, bool>> expected;
    for (CanvasType t : order) expected.emplace_back(t, false);
    // Compares the whole list, so order matters and a screen hidden twice or shown in between
    // would fail. These are the 13 hides counted in the accept case above.
    EXPECT_EQ(canvases, expected);

    get<game::v2::IMatchInfo>()->setIsPlaying(true);
    social({{"ChallengeAccepted", true}, {"Message", "late"}});
    EXPECT_EQ(matches.size(), 1u) << "no second match over the one being played";
}

TEST_F(NotificationBannerTest, AFriendRequestWhileThePanelIsOpenRefreshesIt) {
    open();
    canvases.clear();
    social({{"FriendRequest", true}, {"playerName", "bea"}});
    // Exactly one entry with the flag true: the open panel is shown again and no other screen
    // changes.
    EXPECT_EQ(canvases, (std::vector<std::pair<CanvasType, bool>>{{CanvasType::FriendChallenge, true}}));
}

}  // namespace
}  // namespace friendstest
