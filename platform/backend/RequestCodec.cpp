/*
 * Turns a request into JSON for saving and back again. Writing puts out every field; reading
 * checks kind and id first, then takes the other members through helpers that keep the default for
 * an absent one and refuse a wrong type. One refused member rejects the whole request with a
 * warning, so the caller gets a complete request or nullopt. Both directions must agree on the
 * member names and the attribute layout.
 */
#include "backend/RequestCodec.h"

#include <array>
#include <limits>

#include "log/Log.h"

namespace backend {
namespace {

// kindFromName searches this table, so a kind missing here could be saved but not read back.
constexpr std::array kinds = {
    RequestKind::CustomEvent,      RequestKind::ChallengeEvent,  RequestKind::Authentication,
    RequestKind::Registration,     RequestKind::PushRegistration, RequestKind::LeaderboardData,
    RequestKind::AroundMeLeaderboard, RequestKind::ListLeaderboards,
};

std::optional<RequestKind> kindFromName(const std::string& name) {
    for (const auto kind : kinds) {
        if (kindName(kind) == name) return kind;
    }
    return std::nullopt;
}

// Reads an optional string member; false when present with another type.
bool readString(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool readInt(const nlohmann::json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    // nlohmann counts unsigned values as integers too, so they are compared as uint64 first. Read
    // as int64, 18446744073709551615 would turn into -1 and pass the range check below; here it is
    // refused, as is 2147483648 with a 32-bit int.
    if (it->is_number_unsigned()) {
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(it->get<std::uint64_t>());
        return true;
    }
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// On false, `out` may already hold the pairs before the bad one; requestFromJson then drops the
// whole request.
bool readAttributes(const nlohmann::json& object, Attributes& out) {
    const auto it = object.find("attributes");
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    for (const auto& pair : *it) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return false;
        const auto& value = pair[1];
        // Floats, booleans, null and integers above the int64 maximum are refused;
        // 9223372036854775808 would otherwise wrap to a negative number.
        if (value.is_string()) {
            out.set(pair[0].get<std::string>(), value.get<std::string>());
        } else if (value.is_number_integer() && !(value.is_number_unsigned() &&
                                                  value.get<std::uint64_t>() >
                                                      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            out.set(pair[0].get<std::string>(), value.get<std::int64_t>());
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

nlohmann::json requestToJson(const Request& request) {
    // An array of [name, value] pairs, such as ["gamecode", "Cricket"], keeps the order of the
    // attributes, which a default nlohmann object would sort by name.
    nlohmann::json attributes = nlohmann::json::array();
    for (const auto& [name, value] : request.attributes) {
        std::visit([&, &key = name](const auto& v) { attributes.push_back(nlohmann::json::array({key, v})); }, value);
    }
    // nlohmann makes an object of this list because each entry is a pair that starts with a
    // string. The result holds password and pushId, so it must not be logged.
    return {
        {"kind", kindName(request.kind)},
        {"id", request.id},
        {"eventKey", request.eventKey},
        {"challengeInstanceId", request.challengeInstanceId},
        {"attributes", std::move(attributes)},
        {"userName", request.userName},
        {"password", request.password},
        {"displayName", request.displayName},
        {"deviceOS", request.deviceOS},
        {"pushId", request.pushId},
        {"shortCode", request.shortCode},
        {"entryCount", request.entryCount},
        {"includeFirst", request.includeFirst},
        {"durable", request.durable},
    };
}

std::optional<Request> requestFromJson(const nlohmann::json& value) {
    if (!value.is_object()) {
        logging::warn("saved request is not an object");
        return std::nullopt;
    }
    const auto kind = value.find("kind");
    const auto id = value.find("id");
    // The end and type tests come before get_ref, which throws on a value that is not a string. An
    // empty id is refused because answers and repeats are matched by it.
    if (kind == value.end() || !kind->is_string() || id == value.end() || !id->is_string() ||
        id->get_ref<const std::string&>().empty()) {
        logging::warn("saved request has no kind or no id");
        return std::nullopt;
    }
    const auto parsedKind = kindFromName(kind->get<std::string>());
    if (!parsedKind) {
        logging::warn("saved request has an unknown kind");
        return std::nullopt;
    }
    Request request;
    request.kind = *parsedKind;
    request.id = id->get<std::string>();
    const auto durable = value.find("durable");
    const bool durableOk = durable == value.end() || durable->is_boolean();
    if (durableOk && durable != value.end()) request.durable = durable->get<bool>();
    // The chain stops at the first refused member, so the fields after it keep their defaults.
    // Kind and id are set before it, which lets the warning below name the request whichever
    // member failed.
    const bool ok = durableOk && readString(value, "eventKey", request.eventKey) &&
                    readString(value, "challengeInstanceId", request.challengeInstanceId) &&
                    readAttributes(value, request.attributes) && readString(value, "userName", request.userName) &&
                    readString(value, "password", request.password) &&
                    readString(value, "displayName", request.displayName) &&
                    readString(value, "deviceOS", request.deviceOS) && readString(value, "pushId", request.pushId) &&
                    readString(value, "shortCode", request.shortCode) &&
                    readInt(value, "entryCount", request.entryCount) &&
                    readInt(value, "includeFirst", request.includeFirst);
    if (!ok) {
        logging::warn("saved request " + request.describe() + " has a field of the wrong type");
        return std::nullopt;
    }
    return request;
}

}  // namespace backend
