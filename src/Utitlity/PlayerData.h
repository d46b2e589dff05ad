#pragma once
// The credentials record kept between runs: the account's login name and password and a few
// switches. Unset strings stay unset through a save and load.

#include <optional>
#include <string>
#include <string_view>

namespace com::tarnwickgames::data {

struct PlayerData {
    std::optional<std::string> userName;  // display name chosen at registration
    std::optional<std::string> email;     // login name sent with the authentication request
    std::optional<std::string> password;
    std::optional<std::string> pushRegId;  // "pushRegistrationId" of the last login answer
    bool newPlayer = false;                // set by registration until the next sign-in
    bool dailyBonusAvailable = false;
    bool tutorialAvailable = false;
    bool isCongratulated = false;
    bool sfxEnable = false;
    bool musicEnable = false;
    bool guestPlayer = false;
    float music_volume = 0.f;
    float sfx_volume = 0.f;

    // Empties the strings, clears the flags and volumes; keeps both sound switches.
    void Reset();

    // The record as JSON text, tagged with its type name so a foreign object is recognised.
    std::string toText() const;
    // Reads toText's output; none (logged) for anything else: other JSON, a foreign type, a
    // missing or mistyped field.
    static std::optional<PlayerData> fromText(std::string_view text);

    static constexpr std::string_view typeName = "com.tarnwickgames.data.PlayerData";

    bool operator==(const PlayerData&) const = default;
};

}  // namespace com::tarnwickgames::data
