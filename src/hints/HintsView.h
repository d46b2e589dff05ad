#pragma once
// The hint packs panel: the player's hint tokens and coins, one pack view per offered pack (copies of
// a template under the pack container, whose first child stays), the purchase result popup and the
// guest's login offer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "async/AsyncSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "hints/HintItemPackView.h"
#include "hints/HintsSignals.h"
#include "login/LoginSignals.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::hints::v2 {

class HintsView : public common::UIView {
public:
    HintsView() = default;
    HintsView(const HintsView&) = delete;

    std::string username;
    engine::Ref<engine::GameObject> m_GetHintPackContainer;
    engine::Ref<HintItemPackView> m_hintItemPackView;
    engine::Ref<engine::Text> m_availableHints, m_coinsCountText, m_hintsbuyResponseText;
    engine::Ref<engine::GameObject> m_buyHintsPackresponsePopup, m_loginPopUp;
    engine::Ref<engine::Button> m_loginButton, m_registerButton;
    // How far each pack view sits below the one before it.
    float packRowStep = 150.f;

    // What the pack views and the guest's buttons dispatch; set by the mediator.
    struct Links {
        std::shared_ptr<BuyHintsPackSignal> buyHintsPackSignal;
        std::shared_ptr<GetValidationPlayerSignal> getValidationPlayerSignal;
        std::shared_ptr<data::IPlayer> player;
        std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
        std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
        std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
    };
    void link(Links links) { links_ = std::move(links); }

    // Replaces the pack views with one per pack, in list order, and shows the token count.
    void GetHintsPacksList(const std::vector<Hints>& data, int AvailableHints);
    // The purchase popup: green with the new coin total on success, red otherwise.
    void buyHintsPackresponseView(const std::string& message, int coins, const std::string& response);
    // The guest's login offer, hidden again after three seconds.
    void ShowLoginpopup();
    void OnLoginClick();
    void OnRegisterClick();
    void ShowPlayername(const std::string& displayName) { username = displayName; }

    // The pack views of the current list, in order.
    std::vector<HintItemPackView*> packViews() const;

    static constexpr float kLoginPopupSeconds = 3.f;
    static constexpr float kPopupTweenSeconds = 0.25f;
    static constexpr float kPopupShrinkAt = 4.f;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine hideLoginPopupLater(int press);
    void leaveForPanel(bool registerPanel);

    Links links_;
    common::ButtonHooks hooks_;
    std::optional<tween::Sequence> responseSequence_;
    int loginPopupPress_ = 0;
};

}  // namespace com::tarnwickgames::hints::v2
