/*
 * Shows and hides the offline popup by switching its own object on and off, which also attaches
 * and detaches the button listeners. Retry is passed on through a signal that Initialize creates;
 * Close quits the application.
 */
#include "internethandler/InternetErrorPopupView.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::internethandler {

void InternetErrorPopupView::awake() {
    ioc::SceneView::awake();
    if (hideOnWake) gameObject().setActive(false);
}

void InternetErrorPopupView::onEnable() {
    if (engine::Button* button = retryBtn.get()) {
        retryListener_ = button->onClick.addListener([this] { OnRetryClick(); });
        // Remembers the button actually listened to, so onDisable detaches from that one even if
        // retryBtn has been pointed elsewhere since.
        listenedRetry_ = button;
    }
    if (engine::Button* button = closeBtn.get()) {
        closeListener_ = button->onClick.addListener([this] { OnCloseClick(); });
        listenedClose_ = button;
    }
}

void InternetErrorPopupView::onDisable() {
    if (engine::Button* button = listenedRetry_.get()) button->onClick.removeListener(retryListener_);
    if (engine::Button* button = listenedClose_.get()) button->onClick.removeListener(closeListener_);
    listenedRetry_.reset();
    listenedClose_.reset();
}

void InternetErrorPopupView::Show(const std::string& msg) {
    // Set before the object is switched on, so the popup does not open with its previous message.
    if (errorText) errorText->setText(msg);
    gameObject().setActive(true);
}

void InternetErrorPopupView::Hide() { gameObject().setActive(false); }

// A second call replaces the signal, and listeners of the former one have to connect again.
void InternetErrorPopupView::Initialize() { retryClickedSignal = std::make_unique<ioc::Signal<>>(); }

void InternetErrorPopupView::OnRetryClick() {
    // Before Initialize has run there is no signal, and a press does nothing.
    if (retryClickedSignal) retryClickedSignal->dispatch();
}

void InternetErrorPopupView::OnCloseClick() { runtime().application().quit(); }

}  // namespace com::tarnwickgames::internethandler
