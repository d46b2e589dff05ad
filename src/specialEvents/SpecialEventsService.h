#pragma once
// ISpecialEventsService over the backend client.

#include "specialEvents/ISpecialEventsService.h"

namespace com::tarnwickgames::specialEvents {

class SpecialEventsService : public common::v2::BaseService<ISpecialEventsService> {
public:
    common::v2::ResponsePromise GetSpecialEventsData() override;
};

}  // namespace com::tarnwickgames::specialEvents
