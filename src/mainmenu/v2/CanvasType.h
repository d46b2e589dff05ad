#pragma once
// Names every screen of the main-menu scene and the menu's two match-starting actions.
// Member names are also read as text (a pushed notice names the screen to open).

#include <optional>
#include <string_view>

namespace com::tarnwickgames::mainmenu::v2 {

enum class CanvasType : int {
    Leaderboard = 0,
    Deck = 1,
    // 2 is reserved: no member, no screen.
    FriendChellenge = 3,
    Achievements = 4,
    DailyBonus = 5,
    Settings = 6,
    Hints = 7,
    AchievementMissions = 8,
    MainMenu = 9,
    Play = 10,
    FriendChallenge = 11,
    NetPractice = 12,
    Login = 13,
    Register = 14,
    Tournment = 15,
    SessionExpired = 16,
    Campaign = 17,
    GameWall = 18,
    Profile = 19,
    DailyAchievements = 20,
    SpecialEvents = 21,
    All = 22,
};

// The member name of a type ("Tournment"); empty for a value without a member.
std::string_view canvasTypeName(CanvasType type);

// The member whose name equals `text` ignoring case, if any.
std::optional<CanvasType> parseCanvasType(std::string_view text);

}  // namespace com::tarnwickgames::mainmenu::v2
