#pragma once
// One request to the game backend, as a plain record with a small fluent builder:
//
//   auto request = backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket").markDurable();
//   client.send(std::move(request), [](const backend::Response& answer) { ... });

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/Attributes.h"

namespace backend {

// Every request carries an identity, unique across runs: the client matches the answer to it and the
// backend recognises a repeat of a durable request by it.
using RequestId = std::string;

enum class RequestKind {
    CustomEvent,          // eventKey + attributes
    ChallengeEvent,       // eventKey + challengeInstanceId + attributes
    Authentication,       // userName + password + script data (attributes)
    Registration,         // userName + password + displayName + script data (attributes)
    PushRegistration,     // deviceOS + pushId
    LeaderboardData,      // shortCode + entryCount
    AroundMeLeaderboard,  // shortCode + entryCount + includeFirst
    ListLeaderboards,     // script data (attributes)
};

// The name of a kind, as stored in saved requests ("CustomEvent", ...).
std::string_view kindName(RequestKind kind);

struct Request {
    RequestKind kind = RequestKind::CustomEvent;
    std::string eventKey;             // custom and challenge events
    std::string challengeInstanceId;  // challenge events
    Attributes attributes;            // event attributes, or the script data of a typed request
    std::string userName;             // authentication and registration
    std::string password;             // authentication and registration; never logged
    std::string displayName;          // registration
    std::string deviceOS;             // push registration
    std::string pushId;               // push registration; never logged
    std::string shortCode;            // leaderboards
    int entryCount = 0;               // leaderboards
    int includeFirst = 0;             // around-me leaderboard
    bool durable = false;             // kept while offline and sent again when back online
    RequestId id;                     // set by Client::send

    static Request event(std::string eventKey);
    static Request challengeEvent(std::string eventKey, std::string challengeInstanceId);
    static Request authentication(std::string userName, std::string password);
    static Request registration(std::string userName, std::string password, std::string displayName);
    static Request pushRegistration(std::string deviceOS, std::string pushId);
    static Request leaderboardData(std::string shortCode, int entryCount);
    static Request aroundMeLeaderboard(std::string shortCode, int entryCount, int includeFirst);
    static Request listLeaderboards();

    // Sets an attribute (or script-data value) after those already set.
    Request& with(std::string name, std::string_view value);
    Request& with(std::string name, std::int64_t value);
    Request& markDurable(bool value = true);

    // A short description for logs: kind, event key and id; never a password or token.
    std::string describe() const;

    bool operator==(const Request&) const = default;
};

}  // namespace backend
