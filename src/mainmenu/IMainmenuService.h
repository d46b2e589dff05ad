#pragma once
// The main menu's backend requests: hint purchase with coins and the completed-tutorial report.

#include <string>

#include "common/v2/BaseService.h"

namespace com::tarnwickgames::mainmenu {

class IMainmenuService : public common::v2::IBaseService {
public:
    // "purchaseHintsByCoins"; the promise carries this request's own answer (Fail without data when unsent).
    virtual common::v2::ResponsePromise GetConfirmationHints() = 0;
    // "updateCompltedTutorialModule" for `completedTutorial`; the promise carries this request's answer.
    virtual common::v2::ResponsePromise UpdatependingTutorial(const std::string& completedTutorial) = 0;
};

}  // namespace com::tarnwickgames::mainmenu
