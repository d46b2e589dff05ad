/*
 * Reads an answer's JSON body on demand, with the sent flag taking precedence over the body when
 * errors are asked for.
 */
#include "backend/Response.h"

namespace backend {

Response::Response(RequestId requestId, Document body) : requestId_(std::move(requestId)), body_(std::move(body)) {}

Response Response::notSent(RequestId requestId) {
    Response response(std::move(requestId), Document());
    response.sent_ = false;
    return response;
}

bool Response::hasErrors() const {
    // A body that is not an object counts as an error, while {"error": null} does not.
    if (!sent_ || !body_.value().is_object()) return true;
    const auto it = body_.value().find("error");
    return it != body_.value().end() && !it->is_null();
}

Document Response::scriptData() const { return body_.getDocument("scriptData").value_or(Document()); }

Document Response::errorData() const { return body_.getDocument("error").value_or(Document()); }

}  // namespace backend
