#pragma once
// Fetches one player's statistics: spinner while waiting; a readable answer is published on
// ProfileResponseDataSignal; a failed or unreadable one publishes nothing and checks no session.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "profile/IProfileService.h"
#include "profile/ProfileSignals.h"

namespace com::tarnwickgames::profile::v2 {

class ProfileDataCommand : public common::BackendCommand<GetProfileSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string userName) override;

private:
    std::shared_ptr<IProfileService> profileService;
    std::shared_ptr<ProfileResponseDataSignal> profileResponseDataSignal;
};

}  // namespace com::tarnwickgames::profile::v2
