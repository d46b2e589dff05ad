/*
 * Makes friends with kResident, challenges him to a friendly match and reads the game wall, one
 * stage per act call. The invitation stages are skipped when he is on the list already, and both
 * paths meet in Listed. The tour does not play the match: it notes the number of matches played
 * when it taps the challenge and waits for that number to grow. Stages that wait for an answer
 * call giveUp, which turns to Tidy when patience runs out, and Tidy closes the tour's screens
 * before it ends.
 */
#include "FriendsTour.h"

#include <algorithm>
#include <optional>

#include "Autoplay.h"
#include "data/IPlayer.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ioc/Context.h"

namespace app {
namespace {

constexpr const char* kFriends = "FriendChallengeScreen/Body";
constexpr const char* kRows = "FriendChallengeScreen/Body/FriendsList/Content";
constexpr const char* kBanner = "FriendRequestPanel/PopUp/Message";
constexpr const char* kWall = "GameWallScreen/Body";
constexpr const char* kPosts = "GameWallScreen/Body/PostsList/Content";
constexpr int kPatience = 1800;  // frames to wait for an answer, a banner or a match before giving up
constexpr int kListSettle = 60;  // frames for the friends list to come after the screen opens

// A missing context or player counts as a guest, so the tour is skipped when there is no account
// to read.
bool guest() {
    auto* root = ioc::Context::first();
    auto player = root != nullptr ? root->injectionBinder().tryGet<com::tarnwickgames::data::IPlayer>() : nullptr;
    return player == nullptr || player->meta().playerType == "STORE_GUEST_PLAYER";
}

// The texts of `child` under every shown row of the list at `rows`.
std::vector<std::string> rowTexts(Autoplay& player, const char* rows, const char* child) {
    std::vector<std::string> out;
    const engine::GameObject* list = player.find(rows);
    if (list == nullptr) return out;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        const engine::GameObject& row = list->child(i);
        if (!row.activeSelf()) continue;
        const engine::GameObject* text = row.findChild(child);
        // A row without this child or its Text component adds nothing, so the result can be
        // shorter than the list and its indexes are not row indexes.
        if (const auto* t = text != nullptr ? text->getComponent<engine::Text>() : nullptr) out.push_back(t->text());
    }
    return out;
}

// Matches part of the message, so whatever stands before or after the words does not matter. A
// true result means that the banner has text, which the callers rely on when they dereference
// textAt in the same call.
bool bannerSays(Autoplay& player, const std::string& words) {
    const auto text = player.textAt(kBanner);
    return text && text->find(words) != std::string::npos;
}

}  // namespace

AutoplayTour::Step FriendsTour::act(Autoplay& player) {
    ++frames_;
    const auto next = [this](Stage stage) {
        stage_ = stage;
        frames_ = 0;
    };
    // Past its patience the tour leaves whatever it opened, so the next tour finds the hub.
    const auto giveUp = [&](const std::string& what) {
        // Does nothing before call 1800 of the stage. The callers return Waiting either way, so
        // Tidy first runs on the next call.
        if (frames_ < kPatience) return;
        player.giveUp("friends: " + what + " did not come; the tour ends here");
        next(Stage::Tidy);
    };
    switch (stage_) {
        case Stage::Start:
            if (guest()) {
                player.say("friends: skipped, a guest has no friends list (register to make friends)");
                return Step::Done;
            }
            if (!player.tap("FriendsButton")) return Step::Waiting;
            next(Stage::Opened);
            return Step::Acted;
        case Stage::Opened:
            if (!player.shown(kFriends)) {
                giveUp("the friends screen");
                return Step::Waiting;
            }
            // A player who made friends with the resident on an earlier run challenges him at once.
            if (frames_ < kListSettle) return Step::Waiting;
            // At least 60 calls have passed since the tap, though not since the screen appeared: a
            // screen first seen on call 40 is read on call 60, one first seen on call 80 at once.
            // A list read before its rows came would send a request to someone who is a friend
            // already.
            player.say("friends: the friends screen is open");
            if (const auto names = rowTexts(player, kRows, "UserName");
                std::find(names.begin(), names.end(), kResident) != names.end()) {
                player.say(std::string("friends: ") + kResident + " is a friend already");
                next(Stage::Listed);
                return Step::Waiting;
            }
            next(Stage::Invite);
            return Step::Waiting;
        case Stage::Invite:
            if (!player.tap(std::string(kFriends) + "/AddFriendButton")) return Step::Waiting;
            next(Stage::Send);
            return Step::Acted;
        case Stage::Send:
            if (!player.type(std::string(kFriends) + "/AddFriendPopupHolder/AddFriendPopup/NameInput", kResident)) {
                return Step::Waiting;
            }
            if (!player.tap(std::string(kFriends) + "/AddFriendPopupHolder/AddFriendPopup/SendButton")) return Step::Waiting;
            player.say(std::string("friends: sent a friend request to ") + kResident);
            next(Stage::Accepted);
            return Step::Acted;
        case Stage::Accepted:
            if (!bannerSays(player, "accepted your friend request")) {
                giveUp("the acceptance");
                return Step::Waiting;
            }
            player.say("friends: banner: " + *player.textAt(kBanner));
            next(Stage::Listed);
            return Step::Waiting;
        case Stage::Listed: {
            const auto names = rowTexts(player, kRows, "UserName");
            // The challenge button sits in a friend's row, so Challenge is not entered until the
            // name is on the list.
            if (std::find(names.begin(), names.end(), kResident) == names.end()) {
                giveUp("the friend's row");
                return Step::Waiting;
            }
            player.say(std::string("friends: ") + kResident + " is on the friends list");
            next(Stage::Challenge);
            return Step::Waiting;
        }
        case Stage::Challenge:
            if (!player.tap(std::string(kRows) + "/FriendRowTemplate/FriendGroup/ChallengeButton")) return Step::Waiting;
            player.say(std::string("friends: challenged ") + kResident);
            // The mark for the next two stages: with 2 matches played at the tap, a count of 3
            // means that a match has been finished since.
            matchesBefore_ = player.matchesPlayed();
            next(Stage::ChallengeAccepted);
            return Step::Acted;
        case Stage::ChallengeAccepted:
            // The acceptance starts the match at once: its banner may come and go over the matchmaking
            // screens, where the tour does not look; a match played since the challenge answers too.
            if (player.matchesPlayed() > matchesBefore_) {
                player.say("friends: the challenge was accepted; its banner came while the match was under way");
                next(Stage::Match);
                return Step::Waiting;
            }
            if (!bannerSays(player, "accepted your challenge")) {
                giveUp("the challenge's acceptance");
                return Step::Waiting;
            }
            player.say("friends: banner: " + *player.textAt(kBanner));
            next(Stage::Match);
            return Step::Waiting;
        // No giveUp here, so a match may last longer than 1800 calls. If ChallengeAccepted has
        // already seen the count grow, this stage passes on its first call.
        case Stage::Match:
            // The player plays the match and leaves its summary; the tour goes on on the hub.
            if (player.matchesPlayed() <= matchesBefore_) return Step::Waiting;
            // The last outcome is taken as the friendly match's, as the count has just grown.
            // Without outcomes only the message is skipped and the tour goes on.
            if (!player.outcomes().empty()) {
                const MatchOutcome& o = player.outcomes().back();
                player.say("friends: the friendly match was played to its summary: " + o.winner + " " +
                           std::to_string(o.myScore) + "-" + std::to_string(o.opponentScore));
            }
            next(Stage::LeaveFriends);
            return Step::Waiting;
        case Stage::LeaveFriends:
            // A friendly match leads back to the friends screen; the hub lies under it.
            if (player.shown(kFriends)) {
                // The stage does not change after the tap. Only a call that finds the screen gone
                // moves on to the wall, whose button is on the hub.
                if (!player.tap(std::string(kFriends) + "/HomeButton")) return Step::Waiting;
                player.say("friends: back on the friends screen after the match; leaving it");
                return Step::Acted;
            }
            next(Stage::OpenWall);
            return Step::Waiting;
        case Stage::OpenWall:
            if (!player.tap("GameWallButton")) return Step::Waiting;
            next(Stage::ReadWall);
            return Step::Acted;
        case Stage::ReadWall: {
            const auto posts = rowTexts(player, kPosts, "Description");
            // An open wall without posts counts as not loaded yet, which also means that front()
            // below has an element to read.
            if (!player.shown(kWall) || posts.empty()) {
                giveUp("the game wall's posts");
                return Step::Waiting;
            }
            player.say("game wall: " + std::to_string(posts.size()) + " posts shown, the newest: " + posts.front());
            next(Stage::CloseWall);
            return Step::Waiting;
        }
        case Stage::CloseWall:
            if (!player.tap(std::string(kWall) + "/HomeButton")) return Step::Waiting;
            // The normal end goes through Tidy as well, because closing the wall can bring the
            // friends screen back.
            next(Stage::Tidy);
            return Step::Acted;
        case Stage::Tidy:
            // The back step returns to the screen opened before the wall: leave for the hub.
            if (player.shown(kWall)) {
                // The wall is closed first, since it was opened last. Each tap is followed by a
                // fresh look on the next call, and Done is returned only when neither screen is
                // shown.
                if (!player.tap(std::string(kWall) + "/HomeButton")) return Step::Waiting;
                return Step::Acted;
            }
            if (player.shown(kFriends)) {
                if (!player.tap(std::string(kFriends) + "/HomeButton")) return Step::Waiting;
                return Step::Acted;
            }
            return Step::Done;
    }
    return Step::Done;
}

}  // namespace app
