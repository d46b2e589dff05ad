#include "spalsh/SplashView.h"

#include "common/GameConstants.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::spalsh {

void SplashView::awake() {
    ioc::SceneView::awake();
    if (ioc::Context* owner = context()) {
        onEnableLoginPanelSignal = owner->injectionBinder().tryGet<login::OnEnableLoginPanelSignal>();
    }
    if (!onEnableLoginPanelSignal) logging::warn("the splash has no login panel signal; relogin does nothing");
    if (hideOnWake) gameObject().setActive(false);
}

void SplashView::onEnable() {
    if (engine::Button* button = m_reloginBtn.get()) {
        reloginListener_ = button->onClick.addListener([this] { OnReloginBtnClicked(); });
        listenedButton_ = button;
    }
}

void SplashView::onDisable() {
    if (engine::Button* button = listenedButton_.get()) button->onClick.removeListener(reloginListener_);
    listenedButton_.reset();
    reloginListener_ = {};
}

engine::CanvasGroup* SplashView::canvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = gameObject().getComponent<engine::CanvasGroup>();
    return m_canvasGroup.get();
}

void SplashView::ShowSplash(bool show, SplashType splashType, const std::string& playerType, int isguestReLogin) {
    engine::Preferences& preferences = runtime().preferences();
    if (show) {
        if (splashType == SplashType::SplashLoader) {
            if (m_slider) m_slider->setRange(0.f, 100.f);
            const bool freshGuest = playerType == common::GameConstants::GUEST && isguestReLogin == 0;
            if (m_descriptionText) m_descriptionText->setText(freshGuest ? "Loading...." : "Logging....");
            if (m_splash) m_splash->setActive(true);
        } else if (splashType == SplashType::Spinner) {
            preferences.setInt("IsSpinner", 1);
            // A loader on its way out goes now, so it does not stay up under the spinner.
            if (fade_.isActive() && m_splash) m_splash->setActive(false);
            if (m_spinner) m_spinner->setActive(true);
        } else {
            return;
        }
        // A fade-out still running must not hide the overlay shown again now.
        fade_.kill();
        if (engine::CanvasGroup* group = canvasGroup()) group->setAlpha(1.f);
        gameObject().setActive(true);
        return;
    }
    if (splashType == SplashType::SplashLoader) {
        engine::CanvasGroup* group = canvasGroup();
        auto hideLoader = [splash = m_splash, overlay = engine::Ref<engine::GameObject>(gameObject())] {
            if (splash) splash->setActive(false);
            if (overlay) overlay->setActive(false);
        };
        fade_.kill();
        if (group == nullptr || !gameObject().activeInHierarchy()) {
            // Nothing to fade: the overlay is not on screen.
            hideLoader();
            return;
        }
        fade_ = tween::fade(*group, 0.f, kFadeSeconds).onComplete(hideLoader);
    } else if (splashType == SplashType::Spinner) {
        preferences.setInt("IsSpinner", 2);
        fade_.kill();
        gameObject().setActive(false);
        if (m_spinner) m_spinner->setActive(false);
    }
}

void SplashView::ShowProtipslist(const std::vector<std::string>& tips) {
    if (tips.empty()) return;
    // The list may have shrunk since the last tip (a refreshed player record).
    if (index >= tips.size()) index = 0;
    protipStartedTime = runtime().time().now();
    if (proTipTypeText) proTipTypeText->setText(tips[index]);
    ++index;
}

void SplashView::progressSlider(float value) {
    if (m_slider) m_slider->setValue(value);
}

void SplashView::OnReloginBtnClicked() {
    if (m_relogin) m_relogin->setActive(false);
    if (onEnableLoginPanelSignal) onEnableLoginPanelSignal->dispatch(true);
}

void SplashView::StartTimerView() {
    common::FunctionTimer::Stop(timer);
    timer = common::FunctionTimer::Create(gameObject(), kReloginSeconds, nullptr, [](int) {},
                                          [relogin = m_relogin] {
                                              if (relogin) relogin->setActive(true);
                                          });
}

int SplashView::secondsSinceProTip(Clock::time_point now) const {
    // Before the first tip the reference is the smallest date, a whole number of minutes
    // before the epoch, so the seconds component is that of the time since the epoch.
    const auto elapsed = protipStartedTime ? now - *protipStartedTime : now.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    return static_cast<int>(seconds % 60);
}

}  // namespace com::tarnwickgames::spalsh
