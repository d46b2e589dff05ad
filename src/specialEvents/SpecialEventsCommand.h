#pragma once
// Fetches the special events behind the small spinner. A failure shows nothing and makes no
// session-expiry check.

#include <memory>

#include "common/BackendCommand.h"
#include "specialEvents/ISpecialEventsService.h"
#include "specialEvents/SpecialEventsSignals.h"

namespace com::tarnwickgames::specialEvents {

class SpecialEventsCommand : public common::BackendCommand<GetSpecialEventsSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<ISpecialEventsService> service;
    std::shared_ptr<SpecialEventsDataSignal> dataSignal;
};

}  // namespace com::tarnwickgames::specialEvents
