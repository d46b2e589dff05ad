/*
 * Displays one quest and reports the press of its claim button. QuestView copies the template,
 * sets the signal, calls Show for the visible state and Initialize for the quest that a press will
 * send. The button is hooked only while the row is enabled.
 */
#include "quests/QuestItemView.h"

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::quests {

void QuestItemView::Show(const Quest& shown) {
    if (displayName) displayName->setText(shown.DisplayName());
    if (questDescription) questDescription->setText(shown.Description());
    if (questTargetValue) {
        questTargetValue->setText(std::to_string(shown.CurrentCount()) + "/ " + std::to_string(shown.MaxCount()));
    }
    // Finished only at exactly the target: a count beyond it keeps the bar.
    const bool finished = shown.CurrentCount() == shown.MaxCount();
    // With counts of 3 and 5 the button is hidden, with 5 and 5 it appears; 0 and 0 also count as
    // finished.
    if (questClaimButton) questClaimButton->gameObject().setActive(finished);
    if (questsProgress) {
        if (!finished) {
            // The range comes first so that the value is set against this quest's own maximum.
            questsProgress->setRange(0.f, static_cast<float>(shown.MaxCount()));
            questsProgress->setValue(static_cast<float>(shown.CurrentCount()));
        }
        questsProgress->gameObject().setActive(!finished);
    }
}

void QuestItemView::Initialize(const Quest& rowQuest, const std::string& name, const Quest& entry) {
    // Both fields are copies, so the row does not depend on the table it was made from.
    quest = rowQuest;
    nameValueQuest = {name, entry};
}

void QuestItemView::OnClaimClick() {
    if (getClaimQuestSignal) getClaimQuestSignal->dispatch(quest);
    // Hidden without waiting for the answer, so the same press cannot be repeated meanwhile. A
    // later Show can bring the button back.
    if (questClaimButton) questClaimButton->gameObject().setActive(false);
}

void QuestItemView::onEnable() { hooks_.hook(questClaimButton, [this] { OnClaimClick(); }); }

void QuestItemView::onDisable() { hooks_.clear(); }

// A copied row starts with references to the template's widgets; this points them to its own. A
// new widget field has to be added here as well.
void QuestItemView::remapReferences(const engine::ReferenceMap& map) {
    engine::Behaviour::remapReferences(map);
    for (auto* t : {&displayName, &questDescription, &questTargetValue}) *t = map(t->get());
    questClaimButton = map(questClaimButton.get());
    questsProgress = map(questsProgress.get());
}

}  // namespace com::tarnwickgames::quests
