#pragma once
// The quest panel: one row per quest under the row container, the back button that hides the
// panel, and the reward popup that shows a claim's reward.

#include <memory>
#include <vector>

#include "common/ButtonHooks.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "gamemodels/Rewards.h"
#include "ioc/SceneView.h"
#include "quests/Quest.h"
#include "quests/QuestItemView.h"
#include "quests/QuestSignals.h"

namespace com::tarnwickgames::quests {

class QuestView : public ioc::SceneView {
public:
    QuestView() = default;
    QuestView(const QuestView&) = delete;

    engine::Ref<QuestItemView> questItemView;             // the row template
    engine::Ref<engine::GameObject> questContainerTransform;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> questPopup;           // the quest panel itself
    engine::Ref<engine::GameObject> rewardPopup;
    engine::Ref<engine::Button> rewardCloseButton;
    engine::Ref<engine::Image> rewardsprite;
    engine::Ref<engine::Text> rewardValue;
    // Set by the mediator; handed to every row.
    std::shared_ptr<GetClaimQuestSignal> getClaimQuestSignal;
    float rowSpacing = 150.f;  // rows stack downwards from the template's place

    // Adds one row per quest, in the table's order; rows of earlier calls stay.
    void UpdateView(const QuestTable& table);
    // Shows the reward popup with each reward in turn, so it ends on the last one.
    void RewardView(const std::vector<gamemodels::Rewards>& rewards);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    common::ButtonHooks hooks_;
    int rowsMade_ = 0;
};

}  // namespace com::tarnwickgames::quests
