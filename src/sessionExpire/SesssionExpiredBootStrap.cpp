/*
 * Builds the session-expired screen in code and gives it a context. The bootstrap goes on the root
 * first and creates the context in awake; the canvas, panel and popup follow beneath that root,
 * and the view is attached last. This order lets the context and its mediation binding exist
 * before the view wakes.
 */
#include "sessionExpire/SesssionExpiredBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "ioc/Context.h"
#include "sessionExpire/SessionExpiredContext.h"
#include "sessionExpire/SessionExpiredView.h"

namespace com::tarnwickgames::sessionExpire::v2 {

namespace shellui = common::shellui;

void SesssionExpiredBootStrap::awake() { setContext(ioc::makeContext<SessionExpiredContext>(this)); }

engine::GameObject& buildSessionExpiredModule(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::create("SesssionExpiredBootStrap", parent);
    root.addComponent<SesssionExpiredBootStrap>();

    engine::GameObject& canvas = shellui::canvasRoot("SessionExpiredCanvas", &root, 800);
    engine::GameObject& panel = shellui::panel(canvas, "Panel", {0.f, 0.f}, {1.f, 1.f}, shellui::kBackdrop);
    engine::GameObject& popup = shellui::box(panel, "Popup", {0.f, 0.f}, {600.f, 420.f}, shellui::kPopup);
    shellui::label(popup, "Title", "Session expired", 44, {0.f, 130.f}, {560.f, 70.f});
    shellui::label(popup, "Message", "Your session has expired. Please log in again.", 30, {0.f, 30.f},
                   {540.f, 100.f});
    engine::Button& relogin = shellui::button(popup, "ReloginButton", "Relogin", {0.f, -120.f}, {300.f, 90.f});
    // Only the panel starts hidden. The canvas carrying the view is active at the end, so the view
    // is enabled while nothing shows.
    panel.setActive(false);

    // The view wakes (and adds its button listener) once its fields are set.
    canvas.setActive(false);
    auto& view = canvas.addComponent<SessionExpiredView>();
    view.m_mainPanel = &panel;
    // Must be set before the canvas is switched on, because the view's onEnable adds its click
    // listener only if the button is there.
    view.m_reLogin = &relogin;
    canvas.setActive(true);
    return root;
}

}  // namespace com::tarnwickgames::sessionExpire::v2
