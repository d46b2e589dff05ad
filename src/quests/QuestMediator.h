#pragma once
// Fetches the quests once, when the panel registers, and hands the quest table, claim presses and
// claim rewards between the panel and the module's commands.

#include <memory>
#include <vector>

#include "ioc/Mediator.h"
#include "quests/QuestSignals.h"
#include "quests/QuestView.h"

namespace com::tarnwickgames::quests {

class QuestMediator : public ioc::MediatorFor<QuestView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;

    void QuestDataResponse(const QuestTable& table);
    void OnQuestClaimClick(const Quest& quest);
    void OnRewardResonse(const std::vector<gamemodels::Rewards>& rewards);

private:
    std::shared_ptr<GetQuestSignal> getQuestSignal;
    std::shared_ptr<GetClaimQuestSignal> getClaimQuestSignal;
    std::shared_ptr<GetQuestRewardSignal> getQuestRewardSignal;
};

}  // namespace com::tarnwickgames::quests
