#pragma once
// The matchmaking panel over the main menu: the looking-for-opponent popup and the match-not-found
// panel with its home and retry buttons. The clicks are raised on onHome / onRetry; the mediator
// decides what they do.

#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::matchmaking {

class MatchMakingView : public common::UIView {
public:
    engine::Ref<engine::GameObject> lookingForOpponentPopUp;
    engine::Ref<engine::GameObject> MatchnotfoundPanel;
    engine::Ref<engine::Button> onHomeBtn;
    engine::Ref<engine::Button> onReplyBtn;

    // The home and retry buttons were clicked ("ButtonClick" already played).
    engine::Event<> onHome;
    engine::Event<> onRetry;

    // Hides the looking popup and shows the match-not-found panel.
    void ShowMatchNotFoundPopup();
    // Whether the looking popup is up (the panel shown and the popup active).
    bool isLookingForOpponent() const;
    // Hides the panel, the looking popup and the match-not-found panel.
    void HideAll();
    // Shows the panel with the looking popup up and the match-not-found panel hidden.
    void ShowLooking();

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::ListenerId homeListener_{};
    engine::ListenerId retryListener_{};
};

}  // namespace com::tarnwickgames::matchmaking
