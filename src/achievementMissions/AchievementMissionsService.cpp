/*
 * Sends the applicable-achievements request and returns its promise to the caller, while a
 * callback of its own records the outcome and republishes the answer on the service's signal.
 */
#include "achievementMissions/AchievementMissionsService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::achievementMissions::v2 {

common::LegacyPromise AchievementMissionsService::GetApplicableAchievement() {
    auto request = backend::Request::event("PlayerApplicableAchievements")
                       .with("gameCode", std::string(common::GameConstants::GameCode))
                       .markDurable();
    common::LegacyPromise answer = common::sendLegacyRequest(client_.get(), std::move(request), nullptr);
    std::weak_ptr<common::LegacyServiceResponseSignal> signal = signal_;
    std::weak_ptr<bool> outcome = successResponse_;
    answer.then([signal, outcome](const common::ServiceResponse& record, const backend::Document& data) {
        // The flag is stored before the dispatch, so a listener that reads successResponse() sees
        // the outcome of this answer and not of the one before.
        if (auto o = outcome.lock()) *o = record.serviceResponse == common::EnumServiceResponse::SUCCESS;
        if (auto s = signal.lock()) s->dispatch(record, data);
    });
    return answer;
}

}  // namespace com::tarnwickgames::achievementMissions::v2
