/*
 * Builds requests and describes them for logs. Each factory starts from a default Request, sets
 * the kind and fills in the fields it was given; with and markDurable then change that same object
 * and return it, so calls can be chained. The id stays empty until the client sets it on sending.
 */
#include "backend/Request.h"

namespace backend {

// These strings are also written into saved requests, so changing one makes requests saved under
// the old name unreadable: requestFromJson refuses a kind it does not know.
std::string_view kindName(RequestKind kind) {
    switch (kind) {
    case RequestKind::CustomEvent: return "CustomEvent";
    case RequestKind::ChallengeEvent: return "ChallengeEvent";
    case RequestKind::Authentication: return "Authentication";
    case RequestKind::Registration: return "Registration";
    case RequestKind::PushRegistration: return "PushRegistration";
    case RequestKind::LeaderboardData: return "LeaderboardData";
    case RequestKind::AroundMeLeaderboard: return "AroundMeLeaderboard";
    case RequestKind::ListLeaderboards: return "ListLeaderboards";
    }
    return "Unknown";
}

Request Request::event(std::string eventKey) {
    Request r;
    r.kind = RequestKind::CustomEvent;
    r.eventKey = std::move(eventKey);
    return r;
}

Request Request::challengeEvent(std::string eventKey, std::string challengeInstanceId) {
    Request r;
    r.kind = RequestKind::ChallengeEvent;
    r.eventKey = std::move(eventKey);
    r.challengeInstanceId = std::move(challengeInstanceId);
    return r;
}

Request Request::authentication(std::string userName, std::string password) {
    Request r;
    r.kind = RequestKind::Authentication;
    r.userName = std::move(userName);
    r.password = std::move(password);
    return r;
}

Request Request::registration(std::string userName, std::string password, std::string displayName) {
    Request r;
    r.kind = RequestKind::Registration;
    r.userName = std::move(userName);
    r.password = std::move(password);
    r.displayName = std::move(displayName);
    return r;
}

Request Request::pushRegistration(std::string deviceOS, std::string pushId) {
    Request r;
    r.kind = RequestKind::PushRegistration;
    r.deviceOS = std::move(deviceOS);
    r.pushId = std::move(pushId);
    return r;
}

Request Request::leaderboardData(std::string shortCode, int entryCount) {
    Request r;
    r.kind = RequestKind::LeaderboardData;
    r.shortCode = std::move(shortCode);
    r.entryCount = entryCount;
    return r;
}

Request Request::aroundMeLeaderboard(std::string shortCode, int entryCount, int includeFirst) {
    Request r;
    r.kind = RequestKind::AroundMeLeaderboard;
    r.shortCode = std::move(shortCode);
    r.entryCount = entryCount;
    r.includeFirst = includeFirst;
    return r;
}

Request Request::listLeaderboards() {
    Request r;
    r.kind = RequestKind::ListLeaderboards;
    return r;
}

// Copies the text, so the caller's buffer may go away afterwards. The returned reference is to
// this object: when chained on a temporary, the result has to be copied out in the same statement,
// as `auto request = ...` does.
Request& Request::with(std::string name, std::string_view value) {
    attributes.set(std::move(name), std::string(value));
    return *this;
}

Request& Request::with(std::string name, std::int64_t value) {
    attributes.set(std::move(name), value);
    return *this;
}

Request& Request::markDurable(bool value) {
    durable = value;
    return *this;
}

// Empty parts are left out: an event "GetPlayerInfo" reads CustomEvent "GetPlayerInfo" before
// sending, and ends in #7 once its id is 7. Keep password and pushId out of this text, since it
// goes to the log.
std::string Request::describe() const {
    std::string text(kindName(kind));
    if (!eventKey.empty()) text += " \"" + eventKey + "\"";
    if (!shortCode.empty()) text += " \"" + shortCode + "\"";
    if (!id.empty()) text += " #" + id;
    return text;
}

}  // namespace backend
