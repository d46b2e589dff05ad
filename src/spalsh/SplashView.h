#pragma once
// The full-screen overlay: the splash loader (progress bar, status text, rotating pro tips)
// and the small spinner shown while a command waits for the backend.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/FunctionTimer.h"
#include "login/LoginSignals.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "spalsh/EnableSplashSignal.h"
#include "tween/Tween.h"

namespace com::tarnwickgames::spalsh {

class SplashView : public ioc::SceneView {
public:
    using Clock = std::chrono::system_clock;

    SplashView() = default;
    // Built by code once per scene; never copied from a template.
    SplashView(const SplashView&) = delete;

    // Seconds the loader takes to fade out.
    static constexpr float kFadeSeconds = 0.75f;
    // Seconds before the relogin button shows when the relogin countdown runs.
    static constexpr float kReloginSeconds = 30.f;

    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Button> m_reloginBtn;
    engine::Ref<engine::GameObject> m_spinner;
    engine::Ref<engine::GameObject> m_splash;
    engine::Ref<engine::GameObject> m_relogin;
    engine::Ref<engine::Text> m_descriptionText;
    engine::Ref<engine::Text> proTipTypeText;
    // This module's own instance (the login panel request of the relogin button).
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    // The relogin countdown.
    common::FunctionTimer::Handle timer;
    // Position of the next pro tip.
    std::size_t index = 0;
    // When the current pro tip was shown; unset before the first.
    std::optional<Clock::time_point> protipStartedTime;
    // Hide the overlay once it has registered (the scene shows it on request only).
    bool hideOnWake = true;

    // Empty set-up hook.
    void Initialize() {}
    // Shows or hides the loader or the spinner.
    void ShowSplash(bool show, SplashType splashType, const std::string& playerType, int isguestReLogin);
    // Shows the next pro tip (wrapping to the first); an empty list shows nothing.
    void ShowProtipslist(const std::vector<std::string>& tips);
    // Sets the progress bar.
    void progressSlider(float value);
    // Hides the relogin holder and asks for the login panel.
    void OnReloginBtnClicked();
    // Starts the relogin countdown; when it ends the relogin button shows.
    void StartTimerView();
    // The overlay's canvas group, looked up on first use.
    engine::CanvasGroup* canvasGroup();
    // Seconds component (0-59) of the time since the current tip was shown.
    int secondsSinceProTip(Clock::time_point now) const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::ListenerId reloginListener_;
    engine::Ref<engine::Button> listenedButton_;
    tween::Tween fade_;
};

}  // namespace com::tarnwickgames::spalsh
