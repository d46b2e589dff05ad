#pragma once
// The special events request: the tournament list ("ListTournaments" with "gameName"), sent by this
// module's own service. The promise carries this request's own answer; Fail without data when unsent.

#include "common/v2/BaseService.h"

namespace com::tarnwickgames::specialEvents {

class ISpecialEventsService : public common::v2::IBaseService {
public:
    virtual common::v2::ResponsePromise GetSpecialEventsData() = 0;
};

}  // namespace com::tarnwickgames::specialEvents
