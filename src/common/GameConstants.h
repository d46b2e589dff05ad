/*
 * Holds texts shared across the client as compile-time constants that need no instance.
 */
#pragma once
// The shared table of constant texts and numbers.

#include <string_view>

namespace com::tarnwickgames::common {

// The views point at string literals, so a copy of one can be kept for as long as the program
// runs.
struct GameConstants {
    // prepareRequest sends this value, whichever attribute name the event uses.
    static constexpr std::string_view GameCode = "Cricket";

    // Scenes.
    static constexpr std::string_view LoginScene = "_LoginScene";
    static constexpr std::string_view MainMenuScene = "_MainMenu";
    static constexpr std::string_view GamePlayScene = "GamePlay";

    // Player types.
    static constexpr std::string_view GUEST = "STORE_GUEST_PLAYER";
    static constexpr std::string_view FREE_PLAYER = "STORES_FREE_PLAYER";

    // Leaderboard codes.
    static constexpr std::string_view XPLeaderboard = "XPLB";
    // The code's text is not the constant's name: it contains "Original".
    static constexpr std::string_view HonorLeaderboard = "HonorOriginalLB";
    static constexpr std::string_view MostRunsLeaderBoard = "MostRunsLB";
    static constexpr std::string_view MostWicketsLeaderBoard = "MostWicketsLB";
    static constexpr std::string_view HighScoreLeaderBoard = "HighScoreLB";

    // Answers.
    static constexpr std::string_view NotAuthorized = "NOTAUTHORIZED";
};

}  // namespace com::tarnwickgames::common
