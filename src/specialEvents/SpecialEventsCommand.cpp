/*
 * Asks the service for the events, reads the answer into records and passes the list on through
 * the data signal, with the spinner requested for the wait.
 */
#include "specialEvents/SpecialEventsCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::specialEvents {

void SpecialEventsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ISpecialEventsService>();
    dataSignal = in.get<SpecialEventsDataSignal>();
}

void SpecialEventsCommand::execute() {
    await(
        service->GetSpecialEventsData(),
        [this](const common::v2::ServiceResponse& response) {
            const SpecialEventsData data = SpecialEventsData::fromJson(response.responseData);
            // Only logged: the dispatch below still runs, with an empty list, so listeners hear of
            // this answer too.
            if (!data.hasList) logging::warn("special events answer without a \"tournaments\" list; no events shown");
            dataSignal->dispatch(data.specialEvents);
        },
        {}, {.checkSessionExpiry = false, .spinner = true});
}

}  // namespace com::tarnwickgames::specialEvents
