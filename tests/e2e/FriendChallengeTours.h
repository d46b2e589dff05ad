#pragma once
// Two players of whole clients meeting as people would: the challenger sends a friend request and,
// once friends, a challenge; the challenged player accepts both from the banner. Each tour ends when
// its player has finished the match.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Autoplay.h"
#include "AutoplayTour.h"

namespace e2e {

constexpr const char* kAda = "ada@example.com";
constexpr const char* kBea = "bea@example.com";

inline std::optional<std::string> text(app::Autoplay& player, const char* path) { return player.textAt(path); }

// The challenger: once the other player exists, sends a friend request, and challenges once friends.
class ChallengerTour : public app::AutoplayTour {
public:
    explicit ChallengerTour(std::function<bool()> otherExists) : otherExists_(std::move(otherExists)) {}
    std::string_view name() const override { return "challenger"; }
    Step act(app::Autoplay& player) override {
        const std::string body = "FriendChallengeScreen/Body";
        switch (stage_++) {
            case 0: if (!otherExists_() || !player.tap("FriendsButton")) break; return Step::Acted;
            case 1: if (!player.tap(body + "/AddFriendButton")) break; return Step::Acted;
            case 2:
                if (!player.type(body + "/AddFriendPopupHolder/AddFriendPopup/NameInput", kBea) ||
                    !player.tap(body + "/AddFriendPopupHolder/AddFriendPopup/SendButton")) break;
                player.say("challenger: friend request sent");
                return Step::Acted;
            case 3: {
                const auto banner = text(player, "FriendRequestPanel/PopUp/Message");
                if (!banner || banner->find("accepted your friend request") == std::string::npos) break;
                player.say("challenger: " + *banner);
                return Step::Waiting;
            }
            case 4:
                if (!player.tap(body + "/FriendsList/Content/FriendRowTemplate/FriendGroup/ChallengeButton")) break;
                player.say("challenger: challenge sent");
                played_ = player.matchesPlayed();
                return Step::Acted;
            default:
                if (player.matchesPlayed() > played_) return Step::Done;
                --stage_;
                return Step::Waiting;
        }
        --stage_;
        return Step::Waiting;
    }

private:
    std::function<bool()> otherExists_;
    int stage_ = 0;
    int played_ = 0;
};

// The challenged player: accepts the friend request and then the challenge from the banner.
class AccepterTour : public app::AutoplayTour {
public:
    std::string_view name() const override { return "accepter"; }
    // Whether the tour has begun (the player waits on the hub for the banner).
    bool started() const { return started_; }
    Step act(app::Autoplay& player) override {
        started_ = true;
        const char* wanted = stage_ == 0 ? "sent you a friend request" : "challenges you";
        if (stage_ < 2) {
            const auto banner = text(player, "FriendRequestPanel/PopUp/Message");
            if (!banner || banner->find(wanted) == std::string::npos) {
                seenFor_ = 0;
                return Step::Waiting;
            }
            // A person taps once the banner has slid in.
            if (++seenFor_ < kSlideInFrames) return Step::Waiting;
            if (!player.tap("FriendRequestPanel/PopUp/AcceptButton")) return Step::Waiting;
            seenFor_ = 0;
            player.say("accepter: accepted \"" + *banner + "\"");
            if (++stage_ == 2) played_ = player.matchesPlayed();
            return Step::Acted;
        }
        return player.matchesPlayed() > played_ ? Step::Done : Step::Waiting;
    }

private:
    static constexpr int kSlideInFrames = 75;
    bool started_ = false;
    int stage_ = 0;
    int played_ = 0;
    int seenFor_ = 0;
};

inline app::AutoplayOptions options(const char* email, std::shared_ptr<app::AutoplayTour> tour) {
    app::AutoplayOptions o;
    o.matches = 1;  // the first match of a new player is the tutorial, always against a bot
    o.registerAs = app::Credentials{email, "s3cret-pass"};
    o.tours = {std::move(tour)};
    return o;
}

}  // namespace e2e
