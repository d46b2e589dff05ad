/*
 * Writes the credentials record as a JSON object and reads it back strictly. The type name and
 * format version are checked before any field, and then each field must be present with the right
 * type. The small read helpers report a bad field as false, and one such field rejects the whole
 * record, so a caller does not get a half-filled one.
 */
#include "Utitlity/PlayerData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "log/Log.h"

namespace com::tarnwickgames::data {
namespace {

using nlohmann::json;

constexpr int formatVersion = 1;

// An unset string becomes JSON null, which readText turns back into unset; an empty string stays a
// separate value.
json text(const std::optional<std::string>& value) { return value ? json(*value) : json(nullptr); }

// Null is a valid value here, but a missing key is not: it returns false and leaves out unchanged.
bool readText(const json& j, const char* name, std::optional<std::string>& out) {
    const auto it = j.find(name);
    if (it == j.end()) return false;
    if (it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool readFlag(const json& j, const char* name, bool& out) {
    const auto it = j.find(name);
    if (it == j.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool readVolume(const json& j, const char* name, float& out) {
    const auto it = j.find(name);
    if (it == j.end() || !it->is_number()) return false;
    const double value = it->get<double>();
    // The range is checked on the double, before narrowing to float. Both ends are allowed:
    // 1000000 passes, 1000001 rejects the record.
    if (!std::isfinite(value) || value < -1e6 || value > 1e6) return false;
    out = static_cast<float>(value);
    return true;
}

}  // namespace

void PlayerData::Reset() {
    // The strings become set but empty, not unset, so a reset record differs from a newly
    // constructed one and is saved with "" instead of null.
    userName = email = password = pushRegId = std::string();
    guestPlayer = newPlayer = dailyBonusAvailable = tutorialAvailable = isCongratulated = false;
    music_volume = sfx_volume = 0.f;
}

std::string PlayerData::toText() const {
    const json j = {{"type", typeName},
                    {"version", formatVersion},
                    {"userName", text(userName)},
                    {"email", text(email)},
                    {"password", text(password)},
                    {"pushRegId", text(pushRegId)},
                    {"newPlayer", newPlayer},
                    {"dailyBonusAvailable", dailyBonusAvailable},
                    {"tutorialAvailable", tutorialAvailable},
                    {"isCongratulated", isCongratulated},
                    {"sfxEnable", sfxEnable},
                    {"musicEnable", musicEnable},
                    {"guestPlayer", guestPlayer},
                    {"music_volume", music_volume},
                    {"sfx_volume", sfx_volume}};
    return j.dump();
}

std::optional<PlayerData> PlayerData::fromText(std::string_view text) {
    // Parsing with exceptions off gives a discarded value for malformed text, which the next check
    // catches.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        logging::error("credentials record is not readable");
        return std::nullopt;
    }
    const auto type = j.find("type");
    const auto version = j.find("version");
    // Each type test comes before the read that relies on it, since get_ref throws on a mismatch.
    // The version is read as long long so that a large number such as 4294967297 is not narrowed
    // to 1.
    if (type == j.end() || !type->is_string() || type->get_ref<const std::string&>() != typeName ||
        version == j.end() || !version->is_number_integer() || version->get<long long>() != formatVersion) {
        logging::error("stored object is not a credentials record");
        return std::nullopt;
    }
    PlayerData d;
    // Keys here must match those in toText. A field added to this chain makes records saved
    // without it unreadable, and SaveSystem::LoadPlayer then sets such a file aside as damaged.
    const bool ok = readText(j, "userName", d.userName) && readText(j, "email", d.email) &&
                    readText(j, "password", d.password) && readText(j, "pushRegId", d.pushRegId) &&
                    readFlag(j, "newPlayer", d.newPlayer) &&
                    readFlag(j, "dailyBonusAvailable", d.dailyBonusAvailable) &&
                    readFlag(j, "tutorialAvailable", d.tutorialAvailable) &&
                    readFlag(j, "isCongratulated", d.isCongratulated) && readFlag(j, "sfxEnable", d.sfxEnable) &&
                    readFlag(j, "musicEnable", d.musicEnable) && readFlag(j, "guestPlayer", d.guestPlayer) &&
                    readVolume(j, "music_volume", d.music_volume) && readVolume(j, "sfx_volume", d.sfx_volume);
    if (!ok) {
        logging::error("credentials record has a missing or mistyped field");
        return std::nullopt;
    }
    return d;
}

}  // namespace com::tarnwickgames::data
