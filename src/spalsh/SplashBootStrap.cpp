#include "spalsh/SplashBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "ioc/Context.h"
#include "spalsh/SplashContext.h"
#include "spalsh/SplashView.h"

namespace com::tarnwickgames::spalsh {

namespace shellui = common::shellui;

void SplashBootStrap::awake() { setContext(ioc::makeContext<SplashContext>(this)); }

engine::GameObject& buildSplashModule(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::create("SplashBootStrap", parent);
    root.addComponent<SplashBootStrap>();

    // In front of every screen: the overlay blocks the menus while it shows.
    engine::GameObject& overlay = shellui::canvasRoot("SplashCanvas", &root, 900);
    overlay.addComponent<engine::CanvasGroup>();

    // Opaque: the loader hides the screens being built behind it (its canvas group fades it out).
    engine::GameObject& splash = shellui::panel(overlay, "Splash", {0.f, 0.f}, {1.f, 1.f}, shellui::kScreen);
    shellui::label(splash, "Title", "Stumpwell", 64, {0.f, 360.f}, {640.f, 100.f});
    engine::Text& description = shellui::label(splash, "Description", "Loading....", 36, {0.f, -300.f}, {640.f, 60.f});
    engine::Slider& progress = shellui::slider(splash, "ProgressBar", {0.f, -380.f}, {560.f, 28.f});
    progress.setRange(0.f, 100.f);
    engine::Text& proTip = shellui::label(splash, "ProTip", "", 28, {0.f, -470.f}, {640.f, 90.f});
    engine::GameObject& relogin = splash.addUiChild("Relogin");
    engine::Button& reloginButton = shellui::button(relogin, "ReloginButton", "Relogin", {0.f, -160.f}, {300.f, 90.f});
    relogin.setActive(false);
    splash.setActive(false);

    engine::GameObject& spinner = shellui::box(overlay, "Spinner", {0.f, 0.f}, {160.f, 160.f}, shellui::kPopup);
    shellui::label(spinner, "Text", "Please wait", 26, {0.f, -110.f}, {300.f, 40.f});
    spinner.setActive(false);

    // The view wakes once its fields are set, registers and then hides the overlay.
    overlay.setActive(false);
    auto& view = overlay.addComponent<SplashView>();
    view.m_slider = &progress;
    view.m_reloginBtn = &reloginButton;
    view.m_spinner = &spinner;
    view.m_splash = &splash;
    view.m_relogin = &relogin;
    view.m_descriptionText = &description;
    view.proTipTypeText = &proTip;
    overlay.setActive(true);
    return root;
}

}  // namespace com::tarnwickgames::spalsh
