/*
 * Answers sign-in, registration, guest, password, push and profile requests from two tables:
 * "accounts", keyed by login name, and "players", keyed by the user id that each account row
 * carries. addAccount writes both rows for registered players and guests alike, and callerAccount
 * leads back from a signed-in connection to its account row. passwordWork goes over the same
 * requests without changing a row and lists the hashing and checking they call for, so its
 * conditions have to stay in step with those of the handlers. registerAccountHandlers ties each
 * handler to its request kind or event key.
 */
#include "localbackend/Accounts.h"

#include <sodium.h>

#include <array>
#include <variant>

#include "device/Sodium.h"
#include "localbackend/DailyMissions.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/PlayerRecords.h"
#include "log/Log.h"

namespace localbackend {
namespace {

constexpr const char* guestType = "STORE_GUEST_PLAYER";
constexpr const char* registeredType = "STORES_FREE_PLAYER";
// Lengths here are counted in bytes and the limits are inclusive: a 15-byte name passes and a
// 16-byte one is refused.
constexpr std::size_t maxUserNameLength = 15;
// The password limits are read by registrationProblem, changePassword and passwordWork, so a
// change here moves all three together.
constexpr std::size_t minPasswordLength = 6;
constexpr std::size_t maxPasswordLength = 128;

// The alphabet must not be empty, since one character is read from it on each turn.
// randombytes_uniform gives an index below the alphabet's size without favouring some characters,
// which a plain remainder would do.
std::string randomText(std::size_t length, std::string_view alphabet) {
    device::ensureSodium();
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    }
    return text;
}

// 24 hexadecimal digits carry 96 random bits, so ids are handed out without looking for an
// existing one.
std::string newUserId() { return randomText(24, "0123456789abcdef"); }

// The alphabet leaves out I, O, l, 0 and 1, which are easily confused when read. The 57 characters
// left give 16-character passwords of about 93 bits.
std::string newGuestPassword() { return randomText(16, "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789"); }

// Compares two secrets in constant time, whatever their lengths.
bool sameSecret(std::string_view a, std::string_view b) {
    // sodium_memcmp compares buffers of one given length, so both texts are first hashed to
    // digests of equal size. Comparing the texts directly would need a length check that returns
    // early.
    std::array<unsigned char, crypto_generichash_BYTES> ha{};
    std::array<unsigned char, crypto_generichash_BYTES> hb{};
    crypto_generichash(ha.data(), ha.size(), reinterpret_cast<const unsigned char*>(a.data()), a.size(), nullptr, 0);
    crypto_generichash(hb.data(), hb.size(), reinterpret_cast<const unsigned char*>(b.data()), b.size(), nullptr, 0);
    return sodium_memcmp(ha.data(), hb.data(), ha.size()) == 0;
}

// A missing attribute and an empty one look the same to callers. authenticate relies on this to
// leave stored push data alone in both cases.
std::string text(const backend::Attributes& attributes, std::string_view name) {
    return attributes.getString(name).value_or("");
}

// A row of any shape makes the name taken, whereas authenticate also wants the row to be an
// object.
bool hasAccount(LocalBackend& backend, const std::string& loginName) { return backend.peek("accounts", loginName) != nullptr; }

// Adds an account and its player record; false when the password cannot be hashed.
bool addAccount(LocalBackend& backend, const std::string& loginName, const std::string& password,
                const NewPlayer& player) {
    // Hashing comes before the first write, so a failure leaves neither an account nor a player
    // row behind.
    const auto hash = backend.passwords().hash(password);
    if (!hash) return false;
    // This replaces whatever row the name had, so callers check hasAccount first. The password
    // itself is not stored, only its hash.
    backend.rowAt("accounts", loginName) = {{"userId", player.userId},
                                    {"displayName", player.displayName},
                                    {"passwordHash", *hash},
                                    {"playerType", player.playerType},
                                    {"pushRegistrationId", ""},
                                    {"deviceOS", ""},
                                    {"signedInBefore", false}};
    backend.rowAt("players", player.userId) = newPlayerRecord(player);
    recordDailyMissionReferral(backend, player.userId, player.referralCodeUsed);
    return true;
}

// Each successful call creates another guest account. The answer carries the guest's password in
// plain form because the account keeps only the hash, and the client needs it to sign in as that
// guest afterwards.
nlohmann::json bootstrapSignIn(EventContext& context) {
    auto guest = createGuestAccount(context.backend());
    if (!guest) return answer::error({{"DETAILS", "UNAVAILABLE"}}, nlohmann::json::object());
    context.signOut();  // the bootstrap account only hands out credentials; it plays nothing
    return {{"userId", "bootstrap"},
            {"displayName", "bootstrap"},
            {"newPlayer", false},
            {"scriptData",
             {{"userName", guest->userName},
              {"password", guest->password},
              {"isDailyBonusAvailable", true},
              {"isGuestUser", true},
              {"playTutorial", true},
              {"userId", guest->userId}}}};
}

nlohmann::json authenticate(EventContext& context) {
    const auto& request = context.request();
    const auto& deployment = context.backend().deployment();
    // The bootstrap name is tested before the table, so an account row under that name would not
    // be consulted.
    if (deployment && sameSecret(request.userName, deployment->bootstrapUserName)) {
        if (sameSecret(request.password, deployment->bootstrapPassword)) return bootstrapSignIn(context);
        // A wrong bootstrap password gets the same answer as a name that has no account.
        return answer::error({{"DETAILS", "UNRECOGNISED"}}, {{"playerInfoExists", false}});
    }
    nlohmann::json* it = context.backend().row("accounts", request.userName);
    const bool known = it != nullptr && it->is_object();
    const std::string hash = known ? it->value("passwordHash", std::string()) : std::string();
    // The order of the tests matters: verify runs only for a row that is an object with a hash. A
    // row lacking a hash is refused just like a wrong password.
    if (!known || hash.empty() || !context.backend().passwords().verify(hash, request.password)) {
        return answer::error({{"DETAILS", "UNRECOGNISED"}}, {{"playerInfoExists", known}});
    }
    auto& account = *it;
    const std::string pushId = text(request.attributes, "pushRegistrationId");
    if (!pushId.empty()) account["pushRegistrationId"] = pushId;
    const std::string deviceOS = text(request.attributes, "deviceOS");
    if (!deviceOS.empty()) account["deviceOS"] = deviceOS;
    // The flag must be read before it is set on the next line. A guest made by addAccount starts
    // with false, so its first sign-in reports newPlayer true and its second reports false.
    const bool firstSignIn = !account.value("signedInBefore", false);
    account["signedInBefore"] = true;
    const std::string userId = account.value("userId", std::string());
    context.signIn(userId);

    nlohmann::json pending = nlohmann::json::array();
    // A missing player row, or a list that is not an array, does not block the sign-in; the client
    // then gets an empty array.
    if (const auto* player = context.backend().peek("players", userId); player != nullptr && player->is_object()) {
        const auto list = player->find("pendingModuleTutorials");
        if (list != player->end() && list->is_array()) pending = *list;
    }
    return {{"userId", userId},
            {"displayName", account.value("displayName", std::string())},
            {"newPlayer", firstSignIn},
            {"scriptData",
             {{"pushRegistrationId", account.value("pushRegistrationId", std::string())},
              {"pendingModuleTutorials", std::move(pending)},
              {"alreadyLoggedIn", false},
              {"playerInfoExists", true}}}};
}

// The account's entry of the signed-in caller, or nullptr.
nlohmann::json* callerAccount(EventContext& context) {
    // Goes from player id to login name to row, then checks that the row still carries that id, so
    // a row belonging to another player is not returned. The pointer leads into the stored row,
    // and handlers change the account through it.
    if (!context.playerId()) return nullptr;
    const auto name = context.backend().loginNameOf(*context.playerId());
    nlohmann::json* account = name ? context.backend().row("accounts", *name) : nullptr;
    return account != nullptr && account->is_object() && account->value("userId", std::string()) == *context.playerId()
               ? account
               : nullptr;
}

bool hasControlCharacters(std::string_view text) {
    // The unsigned type matters: where char is signed, a UTF-8 byte such as 0xC3 would be
    // negative, fall below 0x20 and make every accented name look like it held a control
    // character.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return true;
    }
    return false;
}

// The checks the registration panel makes, repeated here: a client is never trusted with them.
std::optional<nlohmann::json> registrationProblem(const backend::Request& request) {
    // Returns nothing when the request is acceptable. passwordWork calls this too, so a request
    // refused here gets no password hashing listed.
    auto refuse = [](const char* code, const char* message) {
        return answer::error({{"USERNAME", code}, {"Message", message}});
    };
    if (request.userName.empty() || request.password.empty()) {
        return refuse("INVALID", "Enter a user name and a password");
    }
    // Sizes are in bytes, so eight two-byte letters make 16 and are refused. An empty display name
    // passes, because registerAccount then uses the user name.
    if (request.userName.size() > maxUserNameLength || hasControlCharacters(request.userName) ||
        hasControlCharacters(request.displayName) || request.displayName.size() > maxUserNameLength) {
        return refuse("INVALID", "Username should be less than 15 characters");
    }
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The prefix is reserved for the names createGuestAccount generates.
    if (request.userName.rfind("guest-", 0) == 0) return refuse("TAKEN", "This user name is already taken");
    if (request.password.size() < minPasswordLength) return refuse("INVALID", "Password must have 6 characters");
    if (request.password.size() > maxPasswordLength) return refuse("INVALID", "Password is too long");
    return std::nullopt;
}

nlohmann::json registerAccount(EventContext& context) {
    const auto& request = context.request();
    if (auto problem = registrationProblem(request)) return *problem;
    const auto& deployment = context.backend().deployment();
    // The bootstrap name counts as taken because authenticate handles it before looking at
    // accounts, so a player registered under it could not sign in.
    if (hasAccount(context.backend(), request.userName) ||
        (deployment && sameSecret(request.userName, deployment->bootstrapUserName))) {
        return answer::error({{"USERNAME", "TAKEN"}, {"Message", "This user name is already taken"}});
    }
    const std::string displayName = request.displayName.empty() ? request.userName : request.displayName;
    std::string type = text(request.attributes, "type");
    // Anything but the guest type, including a missing attribute, becomes the registered type, so
    // no third value from a client reaches the record.
    if (type != guestType) type = registeredType;
    // The values are matched to fields by position. They are all strings, so two swapped entries
    // would still compile.
    const NewPlayer player{newUserId(),
                           request.userName,
                           displayName,
                           type,
                           text(request.attributes, "deviceId"),
                           text(request.attributes, "emailId"),
                           text(request.attributes, "phoneNumber"),
                           text(request.attributes, "redeemcode")};
    if (!addAccount(context.backend(), request.userName, request.password, player)) {
        return answer::error({{"USERNAME", "UNAVAILABLE"}, {"Message", "Registration failed, try again"}});
    }
    // Registration counts as the first sign-in: this answer says newPlayer true, and a later
    // authenticate says false.
    context.backend().rowAt("accounts", request.userName)["signedInBefore"] = true;
    context.signIn(player.userId);
    return {{"userId", player.userId},
            {"displayName", displayName},
            {"newPlayer", true},
            {"scriptData", {{"Response", "success"}, {"Message", "Registration successful"}}}};
}

nlohmann::json registerPush(EventContext& context) {
    const auto& request = context.request();
    // Without a matching account nothing is stored, yet the answer is still a plain success.
    // Unlike authenticate, this overwrites both fields even with empty values.
    if (nlohmann::json* account = callerAccount(context)) {
        (*account)["pushRegistrationId"] = request.pushId;
        (*account)["deviceOS"] = request.deviceOS;
    }
    return answer::script();
}

nlohmann::json changePassword(EventContext& context) {
    nlohmann::json* account = callerAccount(context);
    const auto& attributes = context.request().attributes;
    const std::string oldPassword = text(attributes, "oldPassword");
    const std::string newPassword = text(attributes, "newPassword");
    // A refusal is an answer the form shows: "Response" "FAILURE" with the reason.
    const auto failure = [](const char* message) {
        return answer::script({{"Response", "FAILURE"}, {"Message", message}});
    };
    if (account == nullptr) return answer::error({{"Response", "FAILURE"}, {"Message", "Unknown account"}});
    const std::string hash = account->value("passwordHash", std::string());
    // The old password is settled before the new one is looked at, so a caller who fails here
    // learns nothing about the new password's length.
    if (hash.empty() || !context.backend().passwords().verify(hash, oldPassword)) return failure("Wrong password");
    if (newPassword.size() < minPasswordLength || newPassword.size() > maxPasswordLength) {
        return failure("Password must have 6 characters");
    }
    // The stored hash is replaced only once the new one exists; if hashing fails, the old password
    // keeps working.
    const auto fresh = context.backend().passwords().hash(newPassword);
    if (!fresh) return failure("Password could not be changed, try again");
    (*account)["passwordHash"] = *fresh;
    return answer::script({{"Response", "SUCCESS"}, {"Message", "Password changed"}});
}

nlohmann::json savePushRegistrationId(EventContext& context) {
    nlohmann::json* account = callerAccount(context);
    // Here a missing account is reported as an error, where registerPush passes over it. The id
    // arrives under the name "deviceID", and a missing attribute stores an empty text.
    if (account == nullptr) return answer::error({{"Response", "failure"}});
    (*account)["pushRegistrationId"] = text(context.request().attributes, "deviceID");
    return answer::script({{"Response", "success"}});
}

// "UpdatePlayerInfo" and "SetPlayerInfo": profile fields kept with the account, as given.
nlohmann::json updateProfile(EventContext& context) {
    nlohmann::json* account = callerAccount(context);
    if (account == nullptr) return answer::error({{"Response", "failure"}});
    // Indexing creates a null entry on the first update, so the next line turns it, or any other
    // non-object, into an empty object before fields are added.
    nlohmann::json& profile = (*account)["profile"];
    if (!profile.is_object()) profile = nlohmann::json::object();
    for (const auto& attribute : context.request().attributes) {
        if (attribute.name == "gameCode") continue;
        if (const auto* textValue = std::get_if<std::string>(&attribute.value)) {
            // A text over 256 bytes is skipped without an error, and the value stored earlier
            // stays. Fields not named in the request are also left as they were.
            if (textValue->size() <= 256) profile[attribute.name] = *textValue;
        } else {
            profile[attribute.name] = std::get<std::int64_t>(attribute.value);
        }
    }
    // The fields the player record shows take the new values (an empty picture keeps the old one).
    if (nlohmann::json* found = context.backend().row("players", *context.playerId()); found != nullptr && found->is_object()) {
        auto& record = *found;
        const auto& attributes = context.request().attributes;
        for (const char* key : {"type", "battingStyle", "bowlingStyle", "phoneNumber", "emailId", "icon"}) {
            const auto value = attributes.getString(key);
            // An absent or overlong value keeps the old one. An empty text clears any of these
            // fields except the icon.
            if (!value || value->size() > 256 || (std::string_view(key) == "icon" && value->empty())) continue;
            record[key] = *value;
        }
    }
    return answer::script({{"Response", "success"}, {"Message", "Profile updated"}});
}

// This backend issues no one-time passwords, so every one is refused.
nlohmann::json validateOtp(EventContext&) {
    return answer::error({{"Response", "FAILURE"}, {"Message", "Invalid OTP"}});
}

// Unlike bootstrapSignIn, this leaves the connection's own sign-in state as it is.
nlohmann::json guestCredentials(EventContext& context) {
    auto guest = createGuestAccount(context.backend());
    if (!guest) return answer::error({{"DETAILS", "UNAVAILABLE"}}, nlohmann::json::object());
    return answer::script({{"userName", guest->userName}, {"password", guest->password}});
}

}  // namespace

std::optional<GuestCredentials> createGuestAccount(LocalBackend& backend) {
    GuestCredentials guest;
    // Draws again until the name is free, because addAccount would overwrite an existing row. With
    // 36 to the power of 10 possible suffixes, a second turn is rare.
    do {
        guest.userName = "guest-" + randomText(10, "0123456789abcdefghijklmnopqrstuvwxyz");
    } while (hasAccount(backend, guest.userName));
    // passwordWork sets a fresh secret for the requests that end up here. When none is waiting, a
    // password is drawn on the spot, so the account never gets an empty one.
    guest.password = backend.passwords().takeFreshSecret().value_or("");
    if (guest.password.empty()) guest.password = newGuestPassword();
    guest.userId = newUserId();
    // The display name, such as "Guest0427", has only 10,000 forms and may repeat; the login name
    // and user id are what tell guests apart.
    const NewPlayer player{guest.userId, guest.userName, "Guest" + randomText(4, "0123456789"), guestType, "", "", "",
                           ""};
    if (!addAccount(backend, guest.userName, guest.password, player)) return std::nullopt;
    return guest;
}

PasswordHasher::Work passwordWork(LocalBackend& backend, const LocalConnection& connection,
                                  const backend::Request& request) {
    PasswordHasher::Work work;
    // Gives an empty text for a missing row and for a row without a hash; the handlers refuse both
    // before verifying anything.
    auto storedHash = [&](const std::string& loginName) {
        const auto* account = backend.peek("accounts", loginName);
        return account != nullptr && account->is_object() ? account->value("passwordHash", std::string()) : std::string();
    };
    auto check = [&](const std::string& hash, const std::string& password) {
        if (!hash.empty()) work.checks.emplace_back(hash, password);
    };
    const auto& deployment = backend.deployment();
    switch (request.kind) {
    case backend::RequestKind::Authentication:
        // Follows the order in authenticate. A wrong bootstrap password lists no work, because
        // that refusal needs no hash.
        if (deployment && sameSecret(request.userName, deployment->bootstrapUserName)) {
            if (sameSecret(request.password, deployment->bootstrapPassword)) work.freshSecret = newGuestPassword();
        } else {
            check(storedHash(request.userName), request.password);
        }
        break;
    case backend::RequestKind::Registration:
        // A known name is a refusal, or the repeat of this registration proving itself by its password.
        if (const auto hash = storedHash(request.userName); !hash.empty()) {
            check(hash, request.password);
        } else if (!registrationProblem(request)) {
            work.passwords.push_back(request.password);
        }
        break;
    case backend::RequestKind::CustomEvent:
        if (request.eventKey == "GetGuestUserCreds") work.freshSecret = newGuestPassword();
        if (request.eventKey == "changePassword" && connection.playerId()) {
            const auto name = backend.loginNameOf(*connection.playerId());
            const auto newPassword = text(request.attributes, "newPassword");
            // With no login name the hash is empty and check drops it. For a known account, a new
            // password of 8 bytes yields one check and one password to hash, while one of 5 bytes
            // yields the check alone.
            check(name ? storedHash(*name) : std::string(), text(request.attributes, "oldPassword"));
            if (newPassword.size() >= minPasswordLength && newPassword.size() <= maxPasswordLength) {
                work.passwords.push_back(newPassword);
            }
        }
        break;
    default: break;
    }
    return work;
}

// Requests open to anyone are those a client needs before it has an identity. The keys
// "GetGuestUserCreds" and "changePassword" are repeated in passwordWork, so renaming one here
// alone would silently leave its password work unlisted.
void registerAccountHandlers(LocalBackend& backend) {
    backend.registerRequest(backend::RequestKind::Authentication, authenticate, Access::Anyone);
    backend.registerRequest(backend::RequestKind::Registration, registerAccount, Access::Anyone);
    backend.registerRequest(backend::RequestKind::PushRegistration, registerPush, Access::SignedIn);
    backend.registerEvent("GetGuestUserCreds", guestCredentials, Access::Anyone);
    backend.registerEvent("changePassword", changePassword, Access::SignedIn);
    backend.registerEvent("SavePushRegistrationID", savePushRegistrationId, Access::SignedIn);
    backend.registerEvent("UpdatePlayerInfo", updateProfile, Access::SignedIn);
    backend.registerEvent("SetPlayerInfo", updateProfile, Access::SignedIn);
    backend.registerEvent("ValidateQuorvOTP", validateOtp, Access::SignedIn);
}

}  // namespace localbackend
