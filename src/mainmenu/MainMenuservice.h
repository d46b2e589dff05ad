#pragma once
// IMainmenuService over the backend client; every answer is also published on serviceResponseSignal().

#include "mainmenu/IMainmenuService.h"

namespace com::tarnwickgames::mainmenu {

class MainMenuservice : public common::v2::BaseService<IMainmenuService> {
public:
    common::v2::ResponsePromise GetConfirmationHints() override;
    common::v2::ResponsePromise UpdatependingTutorial(const std::string& completedTutorial) override;
};

}  // namespace com::tarnwickgames::mainmenu
