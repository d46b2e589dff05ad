/*
 * Assembles two widget trees in code: the banner below a bootstrap with its own context, and the
 * message toast on a plain canvas. Both builders switch off the object that gets the view, add the
 * view, fill in its references and switch the object on again, so the view's widgets are in place
 * when its object becomes active.
 */
#include "notification/NotificationBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "ioc/Context.h"
#include "notification/BannerScope.h"
#include "notification/FailureMessageView.h"
#include "notification/NotificationContext.h"
#include "notification/NotificationView.h"

namespace com::tarnwickgames::notification {

namespace shellui = common::shellui;

namespace {
constexpr engine::Color kToastBox{0.97f, 0.96f, 0.93f, 1.f};
}  // namespace

void NotificationBootStrap::awake() { setContext(ioc::makeContext<NotificationContext>(this)); }

engine::GameObject& buildNotificationModule(engine::GameObject* parent,
                                            const std::vector<engine::GameObject*>& servedScreens) {
    engine::GameObject& root = engine::GameObject::create("NotificationBootStrap", parent);
    root.addComponent<NotificationBootStrap>();

    engine::GameObject& canvas = shellui::canvasRoot("NotificationCanvas", &root, 850);
    engine::GameObject& banner = shellui::box(canvas, "NotificationBanner", {0.f, 540.f}, {680.f, 140.f},
                                              shellui::kPopup);
    engine::Text& text = shellui::label(banner, "Text", "", 30, {-40.f, 0.f}, {560.f, 120.f});
    engine::Button& close = shellui::button(banner, "CloseButton", "X", {290.f, 0.f}, {80.f, 80.f});
    close.onClick.addListener([target = engine::Ref<engine::GameObject>(banner)] {
        if (target) target->setActive(false);
    });

    banner.setActive(false);
    auto& scope = banner.addComponent<BannerScope>();
    // Null entries are skipped, so a caller may pass a screen it does not have.
    for (engine::GameObject* screen : servedScreens) {
        if (screen != nullptr) scope.screens.emplace_back(*screen);
    }
    auto& view = banner.addComponent<NotificationView>();
    view.notificationText = &text;
    // Has to come after the references are set. As hideOnWake is left true, the view's awake
    // switches the banner off again and it ends up hidden.
    banner.setActive(true);
    return root;
}

engine::GameObject& buildFailureMessageView(engine::GameObject* parent) {
    engine::GameObject& canvas = shellui::canvasRoot("FailureMessageCanvas", parent, 950);
    // A light box, so the message's red or green reads at a glance.
    engine::GameObject& toast = shellui::box(canvas, "Toast", {0.f, -480.f}, {640.f, 110.f}, kToastBox);
    // The box takes no pointer hits itself, so it does not block controls beneath it.
    toast.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& text = shellui::label(toast, "Text", "", 32, {0.f, 0.f}, {600.f, 100.f});
    toast.setActive(false);

    canvas.setActive(false);
    // The view sits on the canvas and has the toast body as its panel, so the body can be off
    // while the view's own object stays active.
    auto& view = canvas.addComponent<FailureMessageView>();
    view.m_mainPanel = &toast;
    view.m_responseText = &text;
    canvas.setActive(true);
    return canvas;
}

}  // namespace com::tarnwickgames::notification
