#pragma once
// What a request handler of the embedded backend sees: the request, the caller's session, the
// persistent state, and a way to push to the caller.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/PushMessage.h"
#include "backend/Request.h"

namespace localbackend {

class LocalBackend;
class LocalConnection;

class EventContext {
public:
    EventContext(LocalBackend& backend, LocalConnection& connection, const backend::Request& request);

    const backend::Request& request() const { return request_; }
    LocalBackend& backend() { return backend_; }
    // The whole state as one document (LocalBackend::state()): for tests' handlers. The backend's own
    // handlers read and write rows through backend() (row, rowAt, peek, table, scan), so a request
    // costs what it touches.
    nlohmann::json& state();

    // The player signed in on the caller's connection, if any.
    const std::optional<std::string>& playerId() const;
    // Signs the caller's connection in as `playerId` (or out); a repeat of this request does the same.
    void signIn(std::string playerId);
    void signOut();

    // Queues a push to the caller, delivered right after the answer.
    void pushToCaller(backend::PushKind kind, nlohmann::json body);

    // Read by the backend after the handler ran.
    std::vector<std::pair<backend::PushKind, nlohmann::json>> takePushes() { return std::move(pushes_); }
    // The session this request left (empty string: signed out), if it changed it.
    const std::optional<std::string>& sessionChange() const { return sessionChange_; }

private:
    LocalBackend& backend_;
    LocalConnection& connection_;
    const backend::Request& request_;
    std::vector<std::pair<backend::PushKind, nlohmann::json>> pushes_;
    std::optional<std::string> sessionChange_;
};

// Answer bodies for handlers.
namespace answer {
// A successful answer with `scriptData`.
nlohmann::json script(nlohmann::json scriptData = nlohmann::json::object());
// An answer that reports errors, with `errorData` and, when given, script data beside it.
nlohmann::json error(nlohmann::json errorData, nlohmann::json scriptData = nullptr);
}  // namespace answer

}  // namespace localbackend
