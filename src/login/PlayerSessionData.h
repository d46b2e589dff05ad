#pragma once
// An older record of a guest session's defaults. Nothing in the live sign-in makes one; it is kept so the
// older guest flow has its record, and it can be written to the player's data folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace com::tarnwickgames::login {

struct PlayerSessionData {
    // The record's own path: always empty (the record is never written).
    static constexpr std::string_view savePath{};

    bool isTutorialCompleted = false;
    bool isGuestPlayer = false;
    std::string email, userName, password, type, deviceId, reedemCode, appVersion;

    // A fresh guest session: email "guest" + local "yyyyMMddHHmmss" of the runtime's wall clock, user "Guest",
    // the guest password from the deployment settings file (left empty, and logged, when missing), this device's
    // id and the application version, type "STORE_GUEST_PLAYER", tutorial not done, guest.
    void SetAsDefault(engine::Runtime& runtime, const std::filesystem::path& settingsFile);

    // Kept for older callers: the session lives in the credentials file now, so this writes nothing.
    void SaveSession() const {}
};

}  // namespace com::tarnwickgames::login
