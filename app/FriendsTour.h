#pragma once
// The autoplay's visit to the friends screen and the game wall: it sends a friend request to a
// resident player of the embedded backend, sees it accepted on the banner and in the list,
// challenges that friend, lets the player play the friendly match to its summary, and reads the
// game wall. A guest has no friends list: the tour says so and skips.

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class FriendsTour : public AutoplayTour {
public:
    // The resident player the tour befriends.
    static constexpr const char* kResident = "rusty.willow@residents.stumpwell";

    std::string_view name() const override { return "friends and game wall"; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { Start, Opened, Invite, Send, Accepted, Listed, Challenge, ChallengeAccepted, Match, LeaveFriends, OpenWall,
                       ReadWall, CloseWall, Tidy };
    Stage stage_ = Stage::Start;
    int frames_ = 0;
    int matchesBefore_ = 0;
};

}  // namespace app
