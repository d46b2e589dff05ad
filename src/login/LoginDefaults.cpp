/*
 * Supplies the device-dependent parts of a login and the analytics helpers used around sign-in.
 * Login records are filled from the platform name and the stored push token, and event parameters
 * pass through the pseudonym function on their way out. Helpers that need the runtime check for it
 * first and fall back to an empty token or to doing nothing.
 */
#include "login/LoginDefaults.h"

#include <sodium.h>

#include <array>

#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "Utitlity/GlobalUtilities.h"
#include "common/AnalyticsFunctions.h"
#include "device/Sodium.h"
#include "hosting/Host.h"

namespace com::tarnwickgames::login {
namespace {

// Returns null without a runtime or before the host has started; the device is asked for only
// after both checks.
device::Device* currentDevice() {
    auto* runtime = engine::Runtime::currentOrNull();
    if (runtime == nullptr) return nullptr;
    auto& host = runtime->service<hosting::Host>();
    return host.started() ? host.device().get() : nullptr;
}

}  // namespace

std::string pseudonym(std::string_view userName) {
    device::ensureSodium();
    std::array<unsigned char, 8> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(userName.data()),
                       userName.size(), nullptr, 0);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "u-";
    for (unsigned char b : digest) {
        // Each byte gives two digits, high half first: 0x3f becomes "3f". Eight bytes and the
        // prefix make 18 characters.
        out += hex[b >> 4];
        out += hex[b & 0xf];
    }
    return out;
}

std::string platformName() { return TarnwickLabs::Global::Utilities::GlobalUtilities::GetPlatformName(); }

std::string pushRegistrationToken() {
    auto* runtime = engine::Runtime::currentOrNull();
    return runtime ? runtime->preferences().getString("PushRegistrationToken") : std::string();
}

common::Login makeLogin(std::string email, std::string password, common::LoginType type) {
    // Leaves byHand at its default of false, so a login typed by the player has to set it
    // afterwards.
    return common::Login{std::move(email), std::move(password), platformName(), pushRegistrationToken(), type};
}

void analyticsEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (auto& [key, value] : parameters) {
        names.push_back(key);
        // An empty user name is passed on as it is; hashing it would make a missing name look like
        // a real player.
        values.push_back(key == "username" && !value.empty() ? pseudonym(value) : value);
    }
    // Exactly one parameter takes the single-value call; none or several go out as two lists
    // matched by position.
    if (names.size() == 1) {
        common::AnalyticsFunctions::TriggerAnalyticsEvent(name, names[0], values[0]);
    } else {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(name, names, values);
    }
}

void attributionEvent(const std::string& token) {
    if (auto* device = currentDevice()) device->attribution.track(token);
}

}  // namespace com::tarnwickgames::login
