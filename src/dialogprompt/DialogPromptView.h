#pragma once
// A message-sequence prompt: steps through a story with next and previous, then offers a play button.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace com::tarnwickgames::dialogprompt {

class DialogPromptView : public ioc::SceneView {
public:
    // Scene values.
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* playbutton = nullptr;
    engine::Text* messageText = nullptr;
    // Messages still to show, and those already shown (for the previous button).
    std::deque<std::string> messages;
    std::vector<std::string> shown;
    // Made by Initialize: the play button was pressed.
    std::unique_ptr<ioc::Signal<>> continuePlayClickedSignal;

    // Makes the queue and the signal.
    void Initialize();
    // Replaces the story with `story` and shows its first message.
    void InitializeStory(const std::vector<std::string>& story);
    // Shows the next message, or ends the story when none is left.
    void OnNextClicked();
    // Shows the message before the current one (nothing before the first).
    void OnPreviousClicked();
    // Raises continuePlayClickedSignal.
    void OnContinueClicked();
    // The message on screen, empty before the story starts.
    [[nodiscard]] std::string current() const { return shown.empty() ? std::string() : shown.back(); }

    // Points a copy at its own children.
    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showNext();
    void show(const std::string& message);

    engine::ListenerId previousHook_{};
    engine::ListenerId nextHook_{};
    engine::ListenerId playHook_{};
};

}  // namespace com::tarnwickgames::dialogprompt
