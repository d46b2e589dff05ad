/*
 * Asks the backend for this game's tournament list with a durable event request and hands back the
 * promise of its answer.
 */
#include "specialEvents/SpecialEventsService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::specialEvents {

common::v2::ResponsePromise SpecialEventsService::GetSpecialEventsData() {
    return send(backend::Request::event("ListTournaments")
                    .with("gameName", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

}  // namespace com::tarnwickgames::specialEvents
