#pragma once
// The session-expired panel: one relogin button that brings back the login panel and unloads
// the main menu.

#include <memory>

#include "async/AsyncSignals.h"
#include "login/LoginSignals.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::sessionExpire::v2 {

class SessionExpiredView : public common::UIView {
public:
    SessionExpiredView() = default;
    // Built by code once; never copied from a template.
    SessionExpiredView(const SessionExpiredView&) = delete;

    engine::Ref<engine::Button> m_reLogin;

    // Hides the panel, asks for the login panel and unloads the main menu.
    void onReLoginClick();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The login context's and the scene loader's shared signals, looked up at first use so the
    // modules' wake order within the first scene does not matter.
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal();
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal();

    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal_;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal_;
    engine::Ref<engine::Button> listenedButton_;
    engine::ListenerId reLoginListener_;
};

}  // namespace com::tarnwickgames::sessionExpire::v2
