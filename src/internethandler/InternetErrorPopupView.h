#pragma once
// The "No internet connection" popup with Retry and Close.

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::internethandler {

class InternetErrorPopupView : public ioc::SceneView {
public:
    InternetErrorPopupView() = default;
    // Built by code once; never copied from a template.
    InternetErrorPopupView(const InternetErrorPopupView&) = delete;

    engine::Ref<engine::Button> retryBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> errorText;
    // Made by Initialize: the player pressed Retry.
    std::unique_ptr<ioc::Signal<>> retryClickedSignal;
    // Hide the popup once it has registered, so its mediator hears the first report.
    bool hideOnWake = true;

    // Shows the popup with `msg`.
    void Show(const std::string& msg);
    // Hides the popup.
    void Hide();
    // Makes the Retry signal.
    void Initialize();
    // Raises the Retry signal.
    void OnRetryClick();
    // Quits the application.
    void OnCloseClick();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Ref<engine::Button> listenedRetry_;
    engine::Ref<engine::Button> listenedClose_;
    engine::ListenerId retryListener_;
    engine::ListenerId closeListener_;
};

}  // namespace com::tarnwickgames::internethandler
