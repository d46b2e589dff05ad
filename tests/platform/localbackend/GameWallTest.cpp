// The game wall of the embedded backend: posts of friendships and finished matches, and their pages.

#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "localbackend/GameWall.h"

namespace {

// The two helpers split a page check in half: list() asks as a given player, and descriptions()
// reduces the answer to its texts in the order served, so an expected page is a plain list of
// strings.
class GameWallTest : public SocialFixture {
protected:
    backend::Response list(Player& p, const std::string& type, std::int64_t from, std::int64_t count) {
        return call(p, backend::Request::event("ListPosts")
                           .with("listType", type).with("currentIndex", from).with("requiredCount", count));
    }
    // An answer without Posts reads as an empty page, so a test that expects a refusal has to look
    // at hasErrors() instead.
    std::vector<std::string> descriptions(const backend::Response& answer) {
        std::vector<std::string> out;
        for (const auto& post : answer.scriptData().value().value("Posts", nlohmann::json::array())) {
            out.push_back(post["postObject"].value("description", ""));
        }
        return out;
    }
};

TEST_F(GameWallTest, PostsAreListedNewestFirstInPagesAndTheFriendsFeedHoldsFriendsPostsOnly) {
    Player& ada = join("ada@example.com");
    Player& bea = join("bea@example.com");
    join("cal@example.com");
    act(ada, "InviteFriend", "friendName", "bea@example.com");
    act(bea, "AcceptFriendRequest", "friendName", "ada@example.com");  // "ada and bea are now friends", by ada
    for (int i = 0; i < 5; ++i) {
        // These go straight to the wall under an author who is nobody's friend, which gives six
        // posts in all: the friendship first, then stranger 0 to 4.
        localbackend::postToWall(*server, {"stranger", "x@example.com",
                                           "t", "stranger " + std::to_string(i)});
    }
    EXPECT_EQ(descriptions(list(ada, "global", 0, 3)),
              (std::vector<std::string>{"stranger 4", "stranger 3", "stranger 2"}));
    // Newest first, index 4 skips stranger 4, 3, 2 and 1. Two posts are left, and asking for 50 of
    // them is no error.
    EXPECT_EQ(descriptions(list(ada, "global", 4, 50)), (std::vector<std::string>{"stranger 0", "ada and bea are now friends"}));
    EXPECT_EQ(descriptions(list(bea, "friends", 0, 50)), (std::vector<std::string>{"ada and bea are now friends"}));
    EXPECT_TRUE(descriptions(list(ada, "friends", 0, 50)).empty()) << "one's own posts are not a friend's";

    const auto first = list(ada, "global", 0, 1).scriptData().value()["Posts"][0];
    EXPECT_EQ(first["postedUser"], "x@example.com");
    EXPECT_TRUE(first["_id"]["$oid"].is_string());
    EXPECT_EQ(first["_id"]["$oid"].get<std::string>().size(), 24u);
    EXPECT_TRUE(first["timestamp"].is_number());
    EXPECT_FALSE(first.contains("authorId"));
}

TEST_F(GameWallTest, BadListRequestsAreRefused) {
    Player& ada = join("ada@example.com");
    EXPECT_TRUE(list(ada, "everyone", 0, 50).hasErrors());
    EXPECT_TRUE(list(ada, "global", -1, 50).hasErrors());
    EXPECT_TRUE(list(ada, "global", 0, -5).hasErrors());
    // Built by hand since list() takes integers: the same range that is accepted as numbers is
    // refused as text.
    const auto text = call(ada, backend::Request::event("ListPosts").with("listType", "global")
                                    .with("currentIndex", "0").with("requiredCount", "50"));
    EXPECT_TRUE(text.hasErrors()) << "the counts are integers";
}

TEST_F(GameWallTest, AFinishedMatchIsPostedOnceForEachHumanSeat) {
    Player& ada = join("ada@example.com");
    auto& challenges = server->state()["challenges"];
    // Written straight into the state as already finished, so no play is needed. Seat u batted for
    // 12 and the bot for 7, which is where the posted 12 to 7 comes from; the bot's seat gets no
    // post of its own.
    challenges["challenge-9"] = {
        {"matchType", "friends_match"},
        {"players", {{{"id", "u"}, {"name", "ada"}, {"emailId", "ada@example.com"}, {"bot", false}},
                     {{"id", "resident-1"}, {"name", "Rusty Willow"}, {"emailId", "r"}, {"bot", true}}}},
        {"match", {{"finished", true}, {"result", {{"u", "won"}}},
                   {"innings", {{{"batter", "u"}, {"total", 12}}, {{"batter", "resident-1"}, {"total", 7}}}}}}};
    localbackend::postFinishedMatches(*server);
    // The second pass meets the same finished match and must add nothing; otherwise the list below
    // would hold the line twice.
    localbackend::postFinishedMatches(*server);
    EXPECT_EQ(descriptions(list(ada, "global", 0, 50)),
              (std::vector<std::string>{"ada beat Rusty Willow in a friendly match (12 to 7)"}));
}

}  // namespace
