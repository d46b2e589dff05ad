#pragma once
// The achievements module's commands. The list and claim commands wait for their own request's
// answer; a failure runs the session-expiry check (when a document came) and shows nothing else.

#include <memory>
#include <string>

#include "achievements/AchievementSignals.h"
#include "achievements/IAchievementService.h"
#include "common/BackendCommand.h"
#include "data/IPlayer.h"

namespace com::tarnwickgames::achievements::v2 {

// Spinner while waiting; publishes the list on AchievementDataSignal.
class GetAchievementsCommand : public common::BackendCommand<GetAchievementSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IAchievementService> service;
    std::shared_ptr<AchievementDataSignal> achievementDataSignal;
};

// No spinner; publishes a successful answer on AchievementRewardDataSignal. A claim that cannot be
// sent fails at once, so the command does not wait for ever.
class ClaimAchievementCommand : public common::BackendCommand<GetAchievementRewardSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string achievementName) override;

private:
    std::shared_ptr<IAchievementService> service;
    std::shared_ptr<AchievementRewardDataSignal> achievementRewardDataSignal;
    std::shared_ptr<data::IPlayer> player;
};

class GetApplicableAchievementsCommand : public common::BackendCommand<ApplicableAchievementRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IAchievementService> service;
    std::shared_ptr<ApplicableAchievementResponseSignal> responseSignal;
};

// Turns one earned message into one AchievementEarnedData; a short code that is no AchievementType
// or script data without "isAvailableToClaim" gives nothing.
class AchievementEarnedCommand : public ioc::Command<AchievementEarnedMessageSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(backend::PushMessage message) override;

private:
    std::shared_ptr<AchievementEarnedDataSignal> earnedDataSignal;
};

}  // namespace com::tarnwickgames::achievements::v2
