/*
 * Passes data between QuestView and the quest signals. When registered, it equips the view and
 * requests the list; afterwards tables and rewards flow to the view, and claim presses flow on to
 * the claim request.
 */
#include "quests/QuestMediator.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::quests {

void QuestMediator::inject(ioc::Injector& in) {
    getQuestSignal = in.get<GetQuestSignal>();
    getClaimQuestSignal = in.get<GetClaimQuestSignal>();
    getQuestRewardSignal = in.get<GetQuestRewardSignal>();
}

void QuestMediator::onRegister() {
    // Must be set before a table arrives: UpdateView copies this pointer into each row, and a row
    // with a null signal sends nothing when pressed.
    view().getClaimQuestSignal = getClaimQuestSignal;
    getQuestSignal->dispatch();
    listenTo<QuestDataSignal>(&QuestMediator::QuestDataResponse);
    listenTo<GetClaimQuestSignal>(&QuestMediator::OnQuestClaimClick);
    listenTo<QuestRewardDataSignal>(&QuestMediator::OnRewardResonse);
}

void QuestMediator::QuestDataResponse(const QuestTable& table) { view().UpdateView(table); }

void QuestMediator::OnQuestClaimClick(const Quest& quest) { getQuestRewardSignal->dispatch(quest); }

void QuestMediator::OnRewardResonse(const std::vector<gamemodels::Rewards>& rewards) { view().RewardView(rewards); }

}  // namespace com::tarnwickgames::quests
