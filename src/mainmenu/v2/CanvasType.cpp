/*
 * Converts canvas types to their names and back by scanning one table, so both directions stay in
 * step. A new enum member needs a row there to be found either way.
 */
#include "mainmenu/v2/CanvasType.h"

#include <array>
#include <cctype>
#include <utility>

namespace com::tarnwickgames::mainmenu::v2 {
namespace {

// The values 0 to 22 without the reserved 2 give 22 rows. Raise the size with each added row: a
// size too large would leave rows holding value 0 and an empty name, and an empty text would then
// parse as Leaderboard.
constexpr std::array<std::pair<CanvasType, std::string_view>, 22> names{{
    {CanvasType::Leaderboard, "Leaderboard"},
    {CanvasType::Deck, "Deck"},
    {CanvasType::FriendChellenge, "FriendChellenge"},
    {CanvasType::Achievements, "Achievements"},
    {CanvasType::DailyBonus, "DailyBonus"},
    {CanvasType::Settings, "Settings"},
    {CanvasType::Hints, "Hints"},
    {CanvasType::AchievementMissions, "AchievementMissions"},
    {CanvasType::MainMenu, "MainMenu"},
    {CanvasType::Play, "Play"},
    {CanvasType::FriendChallenge, "FriendChallenge"},
    {CanvasType::NetPractice, "NetPractice"},
    {CanvasType::Login, "Login"},
    {CanvasType::Register, "Register"},
    {CanvasType::Tournment, "Tournment"},
    {CanvasType::SessionExpired, "SessionExpired"},
    {CanvasType::Campaign, "Campaign"},
    {CanvasType::GameWall, "GameWall"},
    {CanvasType::Profile, "Profile"},
    {CanvasType::DailyAchievements, "DailyAchievements"},
    {CanvasType::SpecialEvents, "SpecialEvents"},
    {CanvasType::All, "All"},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view canvasTypeName(CanvasType type) {
    for (const auto& [member, name] : names) {
        if (member == type) return name;
    }
    return {};
}

std::optional<CanvasType> parseCanvasType(std::string_view text) {
    for (const auto& [member, name] : names) {
        // The whole name must match: "tournment" finds Tournment, while "Tourn" fails on length.
        if (equalsIgnoringCase(name, text)) return member;
    }
    return std::nullopt;
}

}  // namespace com::tarnwickgames::mainmenu::v2
