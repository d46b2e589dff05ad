/*
 * Carries one request's effects for the backend: handlers sign the caller in or out at once on the
 * connection, while pushes wait in a queue that the backend collects after the handler has run.
 */
#include "localbackend/EventContext.h"

#include "localbackend/LocalBackend.h"
#include "localbackend/LocalConnection.h"

namespace localbackend {

EventContext::EventContext(LocalBackend& backend, LocalConnection& connection, const backend::Request& request)
    : backend_(backend), connection_(connection), request_(request) {}

nlohmann::json& EventContext::state() { return backend_.state(); }

const std::optional<std::string>& EventContext::playerId() const { return connection_.playerId(); }

void EventContext::signIn(std::string playerId) {
    // The id is copied before the move below empties it.
    sessionChange_ = playerId;
    connection_.setPlayerId(std::move(playerId));
}

void EventContext::signOut() {
    // An empty id records a sign-out, unlike no value, which means the session was left alone.
    sessionChange_ = std::string();
    connection_.setPlayerId(std::nullopt);
}

void EventContext::pushToCaller(backend::PushKind kind, nlohmann::json body) {
    pushes_.emplace_back(kind, std::move(body));
}

namespace answer {

nlohmann::json script(nlohmann::json scriptData) { return {{"scriptData", std::move(scriptData)}}; }

nlohmann::json error(nlohmann::json errorData, nlohmann::json scriptData) {
    nlohmann::json body = {{"error", std::move(errorData)}};
    if (!scriptData.is_null()) body["scriptData"] = std::move(scriptData);
    return body;
}

}  // namespace answer
}  // namespace localbackend
