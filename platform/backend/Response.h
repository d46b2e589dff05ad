#pragma once
// The answer to one request. The backend's answer body is a JSON object:
//   "scriptData"  the answer's script data (object)
//   "error"       present (non-null) when the answer reports errors: the error data
//   "userId", "displayName", "newPlayer"  on authentication and registration answers
//   "data", "first"  on leaderboard answers
// A request that could not be sent gets an answer that was not sent: it reports errors and has no data.

#include <optional>
#include <string>

#include "backend/Document.h"
#include "backend/Request.h"

namespace backend {

class Response {
public:
    // An answer received from the backend.
    Response(RequestId requestId, Document body);
    // The answer to a request that could not be built or sent: errors, no data.
    static Response notSent(RequestId requestId);

    const RequestId& requestId() const { return requestId_; }
    // False when the request never reached the backend.
    bool wasSent() const { return sent_; }
    // True when the backend reported errors, and for a request that was not sent.
    bool hasErrors() const;

    // The whole answer (null when not sent).
    const Document& body() const { return body_; }
    // The script data, or the null document.
    Document scriptData() const;
    // The error data, or the null document.
    Document errorData() const;

    // Authentication and registration answers.
    std::optional<std::string> userId() const { return body_.getString("userId"); }
    std::optional<std::string> displayName() const { return body_.getString("displayName"); }
    std::optional<bool> newPlayer() const { return body_.getBool("newPlayer"); }

private:
    RequestId requestId_;
    Document body_;
    bool sent_ = true;
};

}  // namespace backend
