#pragma once
// Tells the backend the player signs out (no spinner, no session check); the answer only ends the
// command. The settings panel signs out locally without waiting for it.

#include <memory>

#include "common/BackendCommand.h"
#include "settings/IPlayerProfile.h"
#include "settings/SettingsSignals.h"

namespace com::tarnwickgames::settings::v2 {

class LogoutCommand : public common::BackendCommand<LogoutSiganl> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IPlayerProfile> playerProfileService;
};

}  // namespace com::tarnwickgames::settings::v2
