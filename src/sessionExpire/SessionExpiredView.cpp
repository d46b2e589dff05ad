#include "sessionExpire/SessionExpiredView.h"

#include "ioc/Context.h"
#include "log/Log.h"

namespace com::tarnwickgames::sessionExpire::v2 {
namespace {

template <class S>
std::shared_ptr<S> lookUp(ioc::Context* context, std::shared_ptr<S>& kept, const char* what) {
    if (!kept && context != nullptr) kept = context->injectionBinder().tryGet<S>();
    if (!kept) logging::error(std::string("session expiry: no ") + what + " is bound");
    return kept;
}

}  // namespace

std::shared_ptr<login::OnEnableLoginPanelSignal> SessionExpiredView::onEnableLoginPanelSignal() {
    return lookUp(context(), onEnableLoginPanelSignal_, "login panel signal");
}

std::shared_ptr<async::LoadSceneSignal> SessionExpiredView::loadSceneSignal() {
    return lookUp(context(), loadSceneSignal_, "scene request signal");
}

void SessionExpiredView::onEnable() {
    common::UIView::onEnable();
    if (engine::Button* button = m_reLogin.get()) {
        reLoginListener_ = button->onClick.addListener([this] { onReLoginClick(); });
        listenedButton_ = button;
    }
}

void SessionExpiredView::onDisable() {
    common::UIView::onDisable();
    if (engine::Button* button = listenedButton_.get()) button->onClick.removeListener(reLoginListener_);
    listenedButton_.reset();
    reLoginListener_ = {};
}

void SessionExpiredView::onReLoginClick() {
    // The panel may live outside the main menu; it must not stay over the login panel.
    OnShow(false);
    // The old menu is asked away first: the login panel may start the new sign-in, which loads it again.
    if (auto signal = loadSceneSignal()) signal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
    if (auto signal = onEnableLoginPanelSignal()) signal->dispatch(true);
}

}  // namespace com::tarnwickgames::sessionExpire::v2
