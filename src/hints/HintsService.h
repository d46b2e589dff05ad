#pragma once
// IHintsService over the backend client.

#include "hints/IHintsService.h"

namespace com::tarnwickgames::hints::v2 {

class HintsService : public common::v2::BaseService<IHintsService> {
public:
    common::v2::ResponsePromise GetHints() override;
    common::v2::ResponsePromise BuyHintsPack(const Hints& hintPack) override;
};

}  // namespace com::tarnwickgames::hints::v2
