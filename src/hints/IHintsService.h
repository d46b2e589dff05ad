#pragma once
// The hint pack requests; each promise carries that request's own answer, so a fetch and a purchase
// in flight together never take each other's answer. Fail without data when unsent.

#include "common/v2/BaseService.h"
#include "hints/HintsRecords.h"

namespace com::tarnwickgames::hints::v2 {

class IHintsService : public common::v2::IBaseService {
public:
    // "GetHintPacks", no attributes.
    virtual common::v2::ResponsePromise GetHints() = 0;
    // "BuyHintPacks" with the pack's id as "hintPackId"; a refusal hands on its script data when it has any.
    virtual common::v2::ResponsePromise BuyHintsPack(const Hints& hintPack) = 0;
};

}  // namespace com::tarnwickgames::hints::v2
