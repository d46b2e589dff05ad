#pragma once
// The quest commands: no spinner, no session-expiry check, no failure message. Each waits for its
// own request's answer and publishes what a successful one holds.

#include <memory>

#include "common/AwaitingCommand.h"
#include "quests/IQuestService.h"
#include "quests/QuestSignals.h"

namespace com::tarnwickgames::quests {

// Fetches the quest list; a successful answer with quests goes out on QuestDataSignal.
class QuestCommand : public common::AwaitingCommand<GetQuestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IQuestService> service;
    std::shared_ptr<QuestDataSignal> questDataSignal;
};

// Claims one quest's rewards by its quest id; a successful answer with rewards goes out on
// QuestRewardDataSignal.
class ClaimQuestCommand : public common::AwaitingCommand<GetQuestRewardSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(Quest quest) override;

private:
    std::shared_ptr<IQuestService> service;
    std::shared_ptr<QuestRewardDataSignal> questRewardDataSignal;
};

}  // namespace com::tarnwickgames::quests
