// The game wall: its requests and their integer attributes, paging, empty feeds, the rows' actions
// and the result popup.

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "common/TextMeasure.h"
#include "engine/RectTransform.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "gameWall/GameWallBootStrap.h"
#include "gameWall/GameWallPostItemView.h"
#include "gameWall/GameWallView.h"

namespace {

using namespace com::tarnwickgames;
using namespace com::tarnwickgames::gameWall;
using mainmenu::v2::CanvasType;

// Drives the wall through its canvas signal and its buttons, and plays the server by answering the
// requests that the transport has recorded.
class GameWallTest : public testsupport::RootFixture {
protected:
    GameWallTest() : RootFixture(true) {
        // The player has a name before the module is built, and the frame that follows lets the
        // new objects start before a test uses them.
        get<data::IPlayer>()->fill({{"displayName", "Ada"}});
        buildGameWallModule();
        frames(1);
    }

    engine::GameObject& object(std::string_view path) {
        engine::GameObject* found = engine::GameObject::find("GameWallBootStrap")->findChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Looks at the whole hierarchy, so an object also counts as hidden when one of its parents is
    // inactive.
    bool visible(std::string_view path) { return object(path).activeInHierarchy(); }
    GameWallView& view() { return *object("GameWallCanvas/GameWallScreen").getComponent<GameWallView>(); }

    // Clears the recorded requests first, so lastList afterwards finds the request made by this
    // opening and not an older one.
    void open() {
        transport->clearSent();
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::GameWall, true);
        frames(1);
    }
    // Searches from the newest request backwards, since other events may have been sent after the
    // list request. The reference points into the transport's record, so use it before the next
    // clearSent.
    const backend::Request& lastList() {
        for (auto it = transport->sent().rbegin(); it != transport->sent().rend(); ++it) {
            if (it->eventKey == "ListPosts") return *it;
        }
        ADD_FAILURE() << "no ListPosts sent";
        return transport->last();
    }
    // Builds a feed of the given size by one author. The number 10 + i % 90 always has two digits,
    // which keeps the ids equally long; they would repeat from the 91st post on, while postId
    // stays distinct.
    static nlohmann::json posts(int count, const std::string& author = "bea@example.com") {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < count; ++i) {
            list.push_back({{"_id", {{"$oid", "0000000000000000000000" + std::to_string(10 + i % 90)}}},
                            {"postedUser", author}, {"postId", "post-" + std::to_string(i)},
                            {"postObject", {{"title", "t"}, {"description", "post " + std::to_string(i)}, {"playerIcon", "default"}}},
                            {"timestamp", 1583417250000.0}, {"likes", nlohmann::json::array()}});
        }
        return {{"Posts", list}};
    }
    void answerList(int count) {
        transport->answerScript(lastList().id, posts(count));
        frames();
    }
    // Finds the cell that shows the first post. Cells that are switched off are passed over,
    // whatever index they hold. Call it again after a new answer, because the post may then sit in
    // another cell.
    GameWallPostItemView& firstRow() {
        for (auto* cell : view().m_scroller->cells()) {
            if (cell->gameObject().activeSelf() && cell->dataIndex == 0) return *dynamic_cast<GameWallPostItemView*>(cell);
        }
        ADD_FAILURE() << "no first row";
        return *dynamic_cast<GameWallPostItemView*>(view().m_scroller->cells().front());
    }
    // Steps whole frames at 60 per second, so 3.1 s becomes 186 steps. Use it where a delay
    // matters, and frames() where a request or an answer only has to get through.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) runtime.step(1.f / 60.f);
    }

    static constexpr const char* seeMore = "GameWallCanvas/GameWallScreen/Body/SeeMoreButton";
};

TEST_F(GameWallTest, ListRequestsCarryIntegerCountsAndPageByAskingForMoreFromTheStart) {
    open();
    const backend::Request& first = lastList();
    EXPECT_EQ(first.attributes.getString("listType"), "global");
    EXPECT_EQ(first.attributes.getInt("currentIndex"), 0);
    EXPECT_EQ(first.attributes.getInt("requiredCount"), 50);
    EXPECT_EQ(first.attributes.size(), 3u) << "no game code";
    EXPECT_TRUE(first.durable);
    // The preference holds 2 for the global feed and 1 for the friends feed.
    EXPECT_EQ(runtime.preferences().getInt("GamewallIsFriends"), 2);

    struct Step {
        int answered;
        bool seeMoreShown;
        int nextAsk;  // after tapping "See more " (0: not shown, no tap)
    };
    // The button needs at least 50 posts, and the next request asks for the posts held plus 50. So
    // 49 hides it, 50 leads to 100, and 60 leads to 110. The 60 posts answer the request for 100:
    // a count below the number asked for still shows the button as long as it reaches 50.
    for (const Step& step : {Step{49, false, 0}, Step{50, true, 100}, Step{60, true, 110}}) {
        SCOPED_TRACE(step.answered);
        answerList(step.answered);
        EXPECT_EQ(visible(seeMore), step.seeMoreShown);
        if (!step.seeMoreShown) {
            // No button was shown, so opening the wall again supplies the request that the next
            // step answers.
            open();
            continue;
        }
        EXPECT_EQ(object(std::string(seeMore) + "/Text").getComponent<engine::Text>()->text(), "See more ");
        object(seeMore).getComponent<engine::Button>()->press();
        frames(1);
        // The button goes away on the tap itself, before the answer comes, so the same page can't
        // be asked for twice.
        EXPECT_FALSE(visible(seeMore));
        EXPECT_EQ(lastList().attributes.getInt("requiredCount"), step.nextAsk);
        // A further page is not fetched as a slice: the index stays 0 and the longer list is
        // requested from its start.
        EXPECT_EQ(lastList().attributes.getInt("currentIndex"), 0);
    }
}

TEST_F(GameWallTest, EmptyFeedsSaySoAndEveryOpeningShowsTheGlobalFeed) {
    open();
    object("GameWallCanvas/GameWallScreen/Body/FriendsPostsTabButton").getComponent<engine::Button>()->press();
    frames(1);
    EXPECT_EQ(lastList().attributes.getString("listType"), "friends");
    EXPECT_EQ(runtime.preferences().getInt("GamewallIsFriends"), 1);
    answerList(0);
    EXPECT_EQ(object("GameWallCanvas/GameWallScreen/Body/DataInfoText").getComponent<engine::Text>()->text(), "No Friends Posts Exist");
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::GameWall, false);
    open();
    // The stored preference was 1 when the wall closed, yet opening asks for the global feed and
    // writes 2 back.
    EXPECT_EQ(lastList().attributes.getString("listType"), "global");
    EXPECT_EQ(runtime.preferences().getInt("GamewallIsFriends"), 2);
    answerList(0);
    EXPECT_EQ(object("GameWallCanvas/GameWallScreen/Body/DataInfoText").getComponent<engine::Text>()->text(), "No Global Posts Exist");
}

TEST_F(GameWallTest, ARowActsForTheFeedItWasFilledForEvenAfterTheTabChanged) {
    open();
    answerList(3);
    GameWallPostItemView& row = firstRow();
    EXPECT_EQ(row.m_ConfirmationText->text(), "Add Friend");
    EXPECT_EQ(row.m_userNametext->text(), "bea@example.com");
    row.m_userNameBtn->press();
    EXPECT_TRUE(row.m_viewconfirmationpopup->activeSelf());
    run(3.1f);
    EXPECT_FALSE(row.m_viewconfirmationpopup->activeSelf()) << "closes by itself after 3 s";

    // The friends tab is chosen, its answer not yet come: the global row still sends a friend request.
    object("GameWallCanvas/GameWallScreen/Body/FriendsPostsTabButton").getComponent<engine::Button>()->press();
    frames(1);
    // The id is copied because clearSent empties the record, after which lastList could no longer
    // find this request.
    const auto friendsFeed = lastList().id;
    transport->clearSent();
    row.m_playerIconBtn->press();
    row.m_challengeBtn->press();
    frames(1);
    // Tapping the icon sends nothing by itself; the one request comes from the confirming button.
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(transport->last().eventKey, "InviteFriend");
    EXPECT_EQ(transport->last().attributes.items()[0].name, "friendName");
    // Friend requests carry the game code, unlike the list requests.
    EXPECT_EQ(transport->last().attributes.getString("gameCode"), "Cricket");

    transport->answerScript(friendsFeed, posts(2, "cal@example.com"));
    frames();
    // Looked up again after the friends' posts arrive. Rows filled from this feed offer a
    // challenge where global rows offered a friend request.
    GameWallPostItemView& friendRow = firstRow();
    EXPECT_EQ(friendRow.m_ConfirmationText->text(), "Challenge");
    transport->clearSent();
    friendRow.m_userNameBtn->press();
    friendRow.m_challengeBtn->press();
    frames(1);
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(transport->last().eventKey, "ChallengeFriend");
    EXPECT_EQ(transport->last().attributes.getString("friendName"), "cal@example.com");

    // Drops the canvas signals recorded so far, so the comparison below sees just what the profile
    // button caused.
    canvases.clear();
    friendRow.m_userNameBtn->press();
    friendRow.m_profileBtn->press();
    // The chosen name is passed on through the match info, since the canvas signal carries only a
    // type and a flag.
    EXPECT_EQ(get<game::v2::IMatchInfo>()->gamewallProfilename(), "cal@example.com");
    EXPECT_EQ(canvases, (std::vector<std::pair<CanvasType, bool>>{{CanvasType::Profile, true}}));
    // The wall hides its own body here; the recorded signals contain no request to close its
    // canvas.
    EXPECT_FALSE(visible("GameWallCanvas/GameWallScreen/Body"));
}

TEST_F(GameWallTest, APostOfTwoLongNamesAndItsAuthorFitTheirRowsAsDoesAShortOneAfterIt) {
    const std::string longest = "Wwwwwwwwwwwwwww";  // names are at most fifteen characters
    // The long line must come first: the short one then follows it in the row and shows whether a
    // reduced font size is restored.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {longest + " drew with " + longest + " in a tournament match (120 to 118)", longest + "@example.com"},
        {"Ada beat Bea in a match (3 to 2)", "ada@example.com"},
    };
    open();
    for (const auto& [line, author] : cases) {
        SCOPED_TRACE(line);
        nlohmann::json list = posts(1, author);
        list["Posts"][0]["postObject"]["description"] = line;
        transport->answerScript(lastList().id, list);
        frames();
        GameWallPostItemView& row = firstRow();
        // Measures each text at the font size it has now against the size of its own rectangle, so
        // text that was shrunk to fit passes.
        for (const engine::Text* text : {row.m_descriptiontext.get(), row.m_userNametext.get()}) {
            EXPECT_TRUE(common::TextMeasure::fits(text->text(), text->fontSize(), text->gameObject().rectTransform()->rect().size()))
                << text->text() << " at " << text->fontSize();
        }
        EXPECT_EQ(row.m_descriptiontext->text(), line) << "the whole line is kept";
        // Sends a fresh list request for the next case to answer; after the last case the row
        // keeps its post, which the check below reads.
        open();
    }
    EXPECT_EQ(firstRow().m_descriptiontext->fontSize(), 24) << "a short line after a long one takes the full size again";
}

TEST_F(GameWallTest, TheResultPopupFollowsTheExactSuccessAndHidesAfterFourAndAQuarterSeconds) {
    open();
    answerList(1);
    const std::string popup = "GameWallCanvas/GameWallScreen/Body/RequestPopup";
    struct Case {
        nlohmann::json answer;
        bool error;
        bool shown;
        engine::Color colour;
    };
    // Only the exact lower-case "success" gives green. "Success" and a missing Response give red,
    // and an error answer shows no popup, so its colour is never compared.
    const std::vector<Case> cases{
        {{{"Response", "success"}, {"Message", "Friend request sent"}}, false, true, {0.f, 1.f, 0.f, 1.f}},
        {{{"Response", "Success"}, {"Message", "odd"}}, false, true, {1.f, 0.f, 0.f, 1.f}},
        {{{"Message", "no response"}}, false, true, {1.f, 0.f, 0.f, 1.f}},
        {{{"friendName", "UNKNOWN"}}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        // Leaves the request of this round as the last one recorded, so its id is the one answered
        // below.
        transport->clearSent();
        firstRow().m_userNameBtn->press();
        firstRow().m_challengeBtn->press();
        frames(1);
        c.error ? transport->answerError(transport->last().id, c.answer) : transport->answerScript(transport->last().id, c.answer);
        frames(1);
        EXPECT_EQ(visible(popup), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(object(popup + "/Text").getComponent<engine::Text>()->color(), c.colour);
        // 4.1 s plus the frame already run is just short of 4.25 s; another 0.3 s brings it to
        // about 4.4 s, past the limit. The popup is then hidden again before the next case.
        run(4.1f);
        EXPECT_TRUE(visible(popup));
        run(0.3f);
        EXPECT_FALSE(visible(popup));
    }
}

TEST_F(GameWallTest, APostListAndAChallengeWaitingTogetherEachTakeTheirOwnAnswer) {
    open();
    answerList(1);
    transport->clearSent();
    // Choosing the tab that is already open still sends a new list request, which is how a list
    // and an invitation come to wait together.
    object("GameWallCanvas/GameWallScreen/Body/GlobalPostsTabButton").getComponent<engine::Button>()->press();
    firstRow().m_userNameBtn->press();
    firstRow().m_challengeBtn->press();
    frames(1);
    ASSERT_EQ(transport->sent().size(), 2u);
    const auto listId = transport->sent()[0].id;
    const auto inviteId = transport->sent()[1].id;
    // The second request is answered first, so answers can be matched by request id but not by
    // order of sending.
    transport->answerScript(inviteId, {{"Response", "success"}, {"Message", "Friend request sent"}});
    frames();
    // The single post from the first answer is still held while the new list is pending.
    EXPECT_EQ(view().m_postsData->size(), 1u) << "the invitation's answer is not read as a post list";
    transport->answerScript(listId, posts(4));
    frames();
    EXPECT_EQ(view().m_postsData->size(), 4u);
    // The later list answer leaves the popup's text as the invitation set it.
    EXPECT_EQ(object("GameWallCanvas/GameWallScreen/Body/RequestPopup/Text").getComponent<engine::Text>()->text(),
              "Friend request sent");
}

}  // namespace
