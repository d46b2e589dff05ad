/*
 * Plays the backend for a test: requests are recorded, and answers and pushes go straight into the
 * attached sink within the same call. The script and error helpers only build a body and pass it
 * to the general answer method.
 */
#include "backend/ScriptedTransport.h"

#include <stdexcept>

#include "log/Log.h"

namespace backend {

void ScriptedTransport::send(const Request& request) {
    if (failNext_) {
        failNext_ = false;
        throw std::runtime_error("scripted transport: send failed on purpose");
    }
    // Recorded before the automatic answer, so the request is already listed when the callback
    // runs; a send that fails on purpose is not recorded.
    sent_.push_back(request);
    if (autoAnswer_) {
        if (auto body = autoAnswer_(request)) answer(request.id, std::move(*body));
    }
}

const Request& ScriptedTransport::last() const {
    if (sent_.empty()) throw std::logic_error("scripted transport: nothing was sent");
    return sent_.back();
}

void ScriptedTransport::answer(const RequestId& id, nlohmann::json body) {
    if (sink_ == nullptr) {
        logging::warn("scripted transport: answer without an attached client dropped");
        return;
    }
    sink_->deliverAnswer(id, Document(std::move(body)));
}

void ScriptedTransport::answerScript(const RequestId& id, nlohmann::json scriptData) {
    answer(id, {{"scriptData", std::move(scriptData)}});
}

void ScriptedTransport::answerError(const RequestId& id, nlohmann::json errorData, nlohmann::json scriptData) {
    nlohmann::json body = {{"error", std::move(errorData)}};
    // Null, the default, means no script data, so the member is left out.
    if (!scriptData.is_null()) body["scriptData"] = std::move(scriptData);
    answer(id, std::move(body));
}

void ScriptedTransport::push(PushKind kind, nlohmann::json body) {
    if (sink_ == nullptr) {
        logging::warn("scripted transport: push without an attached client dropped");
        return;
    }
    sink_->deliverPush(PushMessage(kind, Document(std::move(body))));
}

}  // namespace backend
