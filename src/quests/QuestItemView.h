#pragma once
// One quest row: title, description, "current/ target", and either the progress bar or, for a
// finished quest, the claim button. Made from the panel's row template.

#include <memory>
#include <string>
#include <utility>

#include "common/ButtonHooks.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "quests/Quest.h"
#include "quests/QuestSignals.h"

namespace com::tarnwickgames::quests {

class QuestItemView : public engine::Behaviour {
public:
    QuestItemView() = default;
    QuestItemView(const QuestItemView&) = default;

    engine::Ref<engine::Text> displayName, questDescription, questTargetValue;
    engine::Ref<engine::Button> questClaimButton;
    engine::Ref<engine::Slider> questsProgress;
    Quest quest;
    std::pair<std::string, Quest> nameValueQuest;
    // Set by the panel that makes the row.
    std::shared_ptr<GetClaimQuestSignal> getClaimQuestSignal;

    // Fills the texts and shows the claim button (finished) or the progress bar.
    void Show(const Quest& shown);
    // Stores the row's quest and its table entry.
    void Initialize(const Quest& rowQuest, const std::string& name, const Quest& entry);
    // The claim button: asks for the row's quest to be claimed and hides the button at once.
    void OnClaimClick();

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::quests
