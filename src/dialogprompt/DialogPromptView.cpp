/*
 * Walks through a story by moving strings between a queue of messages still to come and a list of
 * those shown, whose last entry is the one on screen. Next moves the queue's front to the list and
 * previous moves the list's end back, so the story keeps its order under any mix of the two.
 * Initialize makes the signal that announces play, and InitializeStory loads the text. The buttons
 * are hooked only between enable and disable.
 */
#include "dialogprompt/DialogPromptView.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/Text.h"
#include "log/Log.h"

namespace com::tarnwickgames::dialogprompt {

void DialogPromptView::Initialize() {
    messages.clear();
    shown.clear();
    continuePlayClickedSignal = std::make_unique<ioc::Signal<>>();
}

void DialogPromptView::InitializeStory(const std::vector<std::string>& story) {
    messages.assign(story.begin(), story.end());
    shown.clear();
    if (previousButton != nullptr) previousButton->gameObject().setActive(true);
    if (playbutton != nullptr) playbutton->gameObject().setActive(false);
    showNext();
}

void DialogPromptView::OnNextClicked() { showNext(); }

void DialogPromptView::OnPreviousClicked() {
    // The first message has nothing before it. With A and B shown and C queued, previous leaves A
    // shown and B, C queued, so next brings B again.
    if (shown.size() < 2) return;
    // The current message goes back to the front of the queue.
    messages.push_front(shown.back());
    shown.pop_back();
    show(shown.back());
}

void DialogPromptView::OnContinueClicked() {
    if (continuePlayClickedSignal) continuePlayClickedSignal->dispatch();
}

void DialogPromptView::showNext() {
    // Reached by pressing next on the last message, not by showing it; the text stays while
    // previous gives way to play. An empty story gets here straight from InitializeStory.
    if (messages.empty()) {
        if (previousButton != nullptr) previousButton->gameObject().setActive(false);
        if (playbutton != nullptr) playbutton->gameObject().setActive(true);
        logging::info("Story is Ended");
        return;
    }
    shown.push_back(messages.front());
    messages.pop_front();
    show(shown.back());
}

void DialogPromptView::show(const std::string& message) {
    if (messageText != nullptr) messageText->setText(message);
    logging::info(message);
}

void DialogPromptView::onEnable() {
    if (previousButton != nullptr) previousHook_ = previousButton->onClick.addListener([this] { OnPreviousClicked(); });
    if (nextButton != nullptr) nextHook_ = nextButton->onClick.addListener([this] { OnNextClicked(); });
    if (playbutton != nullptr) playHook_ = playbutton->onClick.addListener([this] { OnContinueClicked(); });
}

void DialogPromptView::onDisable() {
    if (previousButton != nullptr) previousButton->onClick.removeListener(previousHook_);
    if (nextButton != nullptr) nextButton->onClick.removeListener(nextHook_);
    if (playbutton != nullptr) playbutton->onClick.removeListener(playHook_);
}

void DialogPromptView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    previousButton = m(previousButton);
    nextButton = m(nextButton);
    playbutton = m(playbutton);
    messageText = m(messageText);
}

}  // namespace com::tarnwickgames::dialogprompt
