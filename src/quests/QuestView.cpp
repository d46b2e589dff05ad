/*
 * Fills the quest panel, shows claim rewards and handles the two closing buttons. The mediator
 * calls UpdateView with a table and RewardView with rewards, while the button hooks follow the
 * view's enabling and disabling.
 */
#include "quests/QuestView.h"

#include "common/ResourceProvider.h"
#include "common/TemplateRows.h"

namespace com::tarnwickgames::quests {

namespace {
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}
}  // namespace

void QuestView::UpdateView(const QuestTable& table) {
    if (!questItemView || !questContainerTransform) return;
    for (const auto& [name, quest] : table) {
        // The index runs on across calls: after three rows the next table starts at index 3, which
        // is 420 below the template when the spacing is 140.
        engine::GameObject& made =
            common::addTemplateRow(questItemView->gameObject(), *questContainerTransform, rowsMade_++, rowSpacing);
        auto* row = made.getComponent<QuestItemView>();
        row->getClaimQuestSignal = getClaimQuestSignal;
        row->Show(quest);
        row->Initialize(quest, name, quest);
        // Switched on last, when the row already has its signal, texts and quest.
        made.setActive(true);
    }
}

void QuestView::RewardView(const std::vector<gamemodels::Rewards>& rewards) {
    for (const gamemodels::Rewards& reward : rewards) {
        if (reward.RewardType() == common::RewardType::Coin && rewardsprite) {
            // If the sprite cannot be found the picture stays as it is, and the amount and popup
            // are still shown.
            if (auto sprite = common::ResourceProvider::GetResource("Sprites/Coins/Coin")) rewardsprite->setSprite(*sprite);
        }
        if (rewardValue) rewardValue->setText(reward.Value());
        setActive(rewardPopup, true);
    }
}

void QuestView::onEnable() {
    ioc::SceneView::onEnable();
    // Hides the panel object and not the view's own, so the view stays enabled and its hooks
    // remain.
    hooks_.hook(backButton, [this] { setActive(questPopup, false); });
    hooks_.hook(rewardCloseButton, [this] { setActive(rewardPopup, false); });
}

void QuestView::onDisable() {
    hooks_.clear();
    ioc::SceneView::onDisable();
}

}  // namespace com::tarnwickgames::quests
