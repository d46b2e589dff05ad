/*
 * Sends the quest list and claim requests through one helper, which logs the request, sends it and
 * records the outcome before the caller gets the promise.
 */
#include "quests/QuestService.h"

#include "common/Log.h"

namespace com::tarnwickgames::quests {

// The game code ("gameName") and the durable flag are added by sendLegacyRequest.
common::LegacyPromise QuestService::send(backend::Request request) {
    // Logged first, because the next statement moves the request away.
    common::Log::Print("quests: " + request.describe());
    common::LegacyPromise answer = common::sendLegacyRequest(client_.get(), std::move(request), &signal_);
    // The callback shares ownership of the flag and does not capture `this`, so the flag lasts as
    // long as the callback does.
    answer.then([succeeded = succeeded_](const common::ServiceResponse& record, const backend::Document&) {
        *succeeded = record.serviceResponse == common::EnumServiceResponse::SUCCESS;
    });
    return answer;
}

common::LegacyPromise QuestService::GetQuests() {
    return send(backend::Request::event("PlayerQuests"));
}

common::LegacyPromise QuestService::GetQuestReward(const std::string& questId) {
    return send(backend::Request::event("ClaimQuestReward").with("questId", questId));
}

}  // namespace com::tarnwickgames::quests
