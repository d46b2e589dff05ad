/*
 * Reads sign-in answers out of script data into plain records. Both readers insist on a non-empty
 * user name and password and otherwise log an error and return nothing, so a caller that gets a
 * record can rely on its credentials.
 */
#include "login/SignInAnswers.h"

#include "log/Log.h"

namespace com::tarnwickgames::login {

std::optional<AdminLoginResponseData> AdminLoginResponseData::from(const backend::Document& scriptData) {
    auto user = scriptData.getString("userName");
    auto password = scriptData.getString("password");
    // Presence is tested before each dereference. User "guest7" with an empty password is refused
    // just like an answer with no password at all.
    if (!user || user->empty() || !password || password->empty()) {
        logging::error("bootstrap login answer without guest credentials");
        return std::nullopt;
    }
    AdminLoginResponseData d;
    d.username = std::move(*user);
    d.password = std::move(*password);
    // From here on a missing entry takes a default of false or empty text and does not reject the
    // answer.
    d.dailyBonusAvailable = scriptData.getBool("isDailyBonusAvailable").value_or(false);
    d.guestUser = scriptData.getBool("isGuestUser").value_or(false);
    d.playTutorial = scriptData.getBool("playTutorial").value_or(false);
    d.userId = scriptData.getString("userId").value_or("");
    return d;
}

std::optional<GuestResponseData> GuestResponseData::from(const backend::Document& scriptData) {
    auto user = scriptData.getString("userName");
    auto password = scriptData.getString("password");
    if (!user || user->empty() || !password || password->empty()) {
        logging::error("guest-credential answer without credentials");
        return std::nullopt;
    }
    return GuestResponseData{std::move(*user), std::move(*password)};
}

}  // namespace com::tarnwickgames::login
