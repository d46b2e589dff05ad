/*
 * Turns the two quest request signals into service calls and publishes what comes back. Each
 * command receives the service and its result signal through inject, starts a request in execute
 * and leaves the rest to a callback on the answer. A failed answer ends there without a signal.
 */
#include "quests/QuestCommands.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::quests {

namespace {
bool succeeded(const common::ServiceResponse& record) {
    return record.serviceResponse == common::EnumServiceResponse::SUCCESS;
}
}  // namespace

void QuestCommand::inject(ioc::Injector& in) {
    service = in.get<IQuestService>();
    questDataSignal = in.get<QuestDataSignal>();
}

void QuestCommand::execute() {
    // The callback uses members through `this`, so the command has to outlive the request;
    // awaitThenRelease takes charge of when it is let go.
    awaitThenRelease(service->GetQuests(), [this](const common::ServiceResponse& record, const backend::Document& data) {
        if (!succeeded(record)) return;
        QuestTable table = questTable(data);
        // An empty table is dropped like a failed answer, so listeners cannot tell the two apart.
        if (!table.empty()) questDataSignal->dispatch(std::move(table));
    });
}

void ClaimQuestCommand::inject(ioc::Injector& in) {
    service = in.get<IQuestService>();
    questRewardDataSignal = in.get<QuestRewardDataSignal>();
}

// The backend keeps quests by their id, so the claim names the quest by "questId".
void ClaimQuestCommand::execute(Quest quest) {
    awaitThenRelease(service->GetQuestReward(quest.QuestId()),
                     [this](const common::ServiceResponse& record, const backend::Document& data) {
                         if (!succeeded(record)) return;
                         auto rewards = claimedRewards(data);
                         if (!rewards.empty()) questRewardDataSignal->dispatch(std::move(rewards));
                     });
}

}  // namespace com::tarnwickgames::quests
