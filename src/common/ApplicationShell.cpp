/*
 * Builds the run-long shell as one tree: a root with the audio manager, the back-key handler, the
 * exit popup canvas and the panel header canvas under it. Each builder creates its widgets first
 * and then stores pointers to them in the controller component on its canvas, so the controllers
 * need no lookup by name. Waking is held back until the whole tree is wired, and both the popup
 * and the header start hidden.
 */
#include "common/ApplicationShell.h"

#include "common/ApplicationHandler.h"
#include "common/ApplicationPanel.h"
#include "common/AudioManager.h"
#include "common/NativeDialogView.h"
#include "common/PanelHeaderHandler.h"
#include "common/ShellWidgets.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::common {

namespace {

void buildExitPopup(engine::GameObject& root) {
    engine::GameObject& canvas = shellui::canvasRoot("ExitPopupCanvas", &root, 90);
    // The dialog component sits on the canvas, not on the popup it controls, so switching the
    // popup off does not switch its controller off.
    auto& dialogs = canvas.addComponent<NativeDialogView>();
    engine::GameObject& popup = shellui::panel(canvas, "ExitPopup", {0.f, 0.f}, {1.f, 1.f}, shellui::kBackdrop);
    popup.addComponent<ApplicationPanel>(ApplicationPanel::Role::Exit);
    engine::GameObject& box = shellui::box(popup, "Box", {0.f, 0.f}, {560.f, 360.f}, shellui::kPopup);
    shellui::label(box, "Title", "Exit", 48, {0.f, 110.f}, {500.f, 70.f});
    shellui::label(box, "Message", "Do you want to leave the game?", 32, {0.f, 20.f}, {500.f, 80.f});
    // Positions are centres: Yes spans -240 to -20 and No spans 20 to 240, which leaves a gap of
    // 40 inside a box that reaches 280 to each side.
    dialogs.YesBtn = &shellui::button(box, "YesButton", "Yes", {-130.f, -110.f}, {220.f, 90.f});
    dialogs.Nobtn = &shellui::button(box, "NoButton", "No", {130.f, -110.f}, {220.f, 90.f});
    dialogs.ExitPoppupPanel = &popup;
    popup.setActive(false);
}

void buildPanelHeader(engine::GameObject& root) {
    engine::GameObject& canvas = shellui::canvasRoot("PanelHeaderCanvas", &root, 40);
    auto& header = canvas.addComponent<PanelHeaderHandler>();
    engine::GameObject& bar = shellui::panel(canvas, "HeaderBar", {0.f, 0.92f}, {1.f, 1.f}, shellui::kPopup);
    header.m_headerTitleText = &shellui::label(bar, "Title", "", 40, {0.f, 0.f}, {440.f, 80.f});
    header.m_homeButton = &shellui::button(bar, "HomeButton", "Home", {-270.f, 0.f}, {150.f, 70.f});
    const char* variants[] = {"LeaderboardHeader", "AchievementHeader", "PlayerProfileHeader", "MainMenuHeader"};
    // Paired with the names above by index, so index 1 stores "AchievementHeader" in
    // m_achievementHeader; both lists and the loop bound of 4 must change together.
    engine::Ref<engine::GameObject>* slots[] = {&header.m_leaderboardHeader, &header.m_achievementHeader,
                                                &header.m_playerProfileHeader, &header.m_mainmenuHeader};
    for (int i = 0; i < 4; ++i) {
        // The variants share one position and size, so they would cover each other if more than
        // one were active; each starts inactive.
        engine::GameObject& variant = shellui::box(bar, variants[i], {260.f, 0.f}, {160.f, 70.f}, shellui::kButton);
        variant.setActive(false);
        *slots[i] = &variant;
    }
    header.m_bar = &bar;
    bar.setActive(false);
    // The bar object and the Canvas component are switched off separately, so showing the header
    // takes both.
    canvas.getComponent<engine::Canvas>()->setEnabled(false);
}

}  // namespace

engine::GameObject& buildApplicationShell(engine::GameObject* parent) {
    // Must stay a named local ahead of the first object, because the hold lasts as long as its
    // scope, here until the function returns.
    engine::DeferredWake hold(engine::Runtime::current());  // every field is set before anything wakes
    engine::GameObject& root = engine::GameObject::create("ApplicationShell", parent);
    root.addChild("AudioManager").addComponent<AudioManager>();
    root.addChild("ApplicationHandler").addComponent<ApplicationHandler>();
    buildExitPopup(root);
    buildPanelHeader(root);
    if (!parent) root.keepAcrossLoads();
    return root;
}

}  // namespace com::tarnwickgames::common
