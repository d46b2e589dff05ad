/*
 * Builds the scene objects of two separate offline displays: the connectivity module with its
 * poller and Retry/Close popup, and a standalone indicator. Both take their backdrop, body and
 * label from one helper. In the module, the root's component creates the context when it wakes,
 * and it is added before the poller and the popup below it.
 */
#include "internethandler/InternetHandlerBootStrap.h"

#include <string>

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/GameObject.h"
#include "internethandler/InternetErrorPopupView.h"
#include "internethandler/InternetHandlerContext.h"
#include "internethandler/InternetHandlerView.h"
#include "internethandler/NoInternetConnection.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::internethandler {

namespace shellui = common::shellui;

void InternetHandlerBootStrap::awake() { setContext(ioc::makeContext<InternetHandlerContext>(this)); }

namespace {

// The popup body shared by both offline displays.
engine::GameObject& offlinePopup(engine::GameObject& canvas, const std::string& name, engine::Text** text) {
    engine::GameObject& popup = shellui::panel(canvas, name, {0.f, 0.f}, {1.f, 1.f}, shellui::kBackdrop);
    engine::GameObject& body = shellui::box(popup, "Body", {0.f, 0.f}, {600.f, 380.f}, shellui::kPopup);
    *text = &shellui::label(body, "ErrorText", "No internet connection", 38, {0.f, 90.f}, {560.f, 90.f});
    return popup;
}

}  // namespace

engine::GameObject& buildInternetHandlerModule(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::create("InternetHandlerBootStrap", parent);
    root.addComponent<InternetHandlerBootStrap>();
    root.addChild("InternetHandlerView").addComponent<InternetHandlerView>();

    engine::GameObject& canvas = shellui::canvasRoot("InternetErrorCanvas", &root, 880);
    engine::Text* text = nullptr;
    engine::GameObject& popup = offlinePopup(canvas, "InternetErrorPopup", &text);
    // The lookup depends on offlinePopup naming its box "Body"; change both names together.
    engine::GameObject& body = *popup.findChild("Body");
    engine::Button& retry = shellui::button(body, "RetryButton", "Retry", {-140.f, -100.f}, {240.f, 90.f});
    engine::Button& close = shellui::button(body, "CloseButton", "Close", {140.f, -100.f}, {240.f, 90.f});

    // The view is added while its object is inactive, so its wake-up waits for setActive(true),
    // when the buttons and the text are already assigned. The object is left active here because
    // the view hides itself through hideOnWake.
    popup.setActive(false);
    auto& view = popup.addComponent<InternetErrorPopupView>();
    view.retryBtn = &retry;
    view.closeBtn = &close;
    view.errorText = text;
    popup.setActive(true);
    return root;
}

engine::GameObject& buildNoInternetConnection(engine::GameObject* parent) {
    engine::GameObject& root = shellui::canvasRoot("NoInternetConnection", parent, 870);
    engine::Text* text = nullptr;
    engine::GameObject& popup = offlinePopup(root, "NoInternetPopUp", &text);
    // Starts hidden. The component sits on the root rather than on this object, so its update
    // keeps running while the popup is off.
    popup.setActive(false);
    root.addComponent<NoInternetConnection>().NoInternetPopUp = &popup;
    return root;
}

}  // namespace com::tarnwickgames::internethandler
