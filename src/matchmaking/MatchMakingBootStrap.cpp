/*
 * Builds the matchmaking screens in code and wires their widgets into the views. Each builder
 * follows the same order: create the canvas, switch it off, create the widgets, add the view,
 * assign its references, and switch the canvas on. The panels inside start hidden, so an active
 * canvas shows nothing until a view opens its panel. The not-found panel is shared: the
 * matchmaking builder creates it, and the looking-for-opponent and toss views get references to
 * it.
 */
#include "matchmaking/MatchMakingBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "matchmaking/BatBowlSelectionView.h"
#include "matchmaking/LookingForOpponentView.h"
#include "matchmaking/MatchMakingContext.h"
#include "matchmaking/MatchMakingView.h"
#include "matchmaking/TossSelectionView.h"

namespace com::tarnwickgames::matchmaking {

namespace shellui = common::shellui;

namespace {

constexpr engine::Color kCoin{0.85f, 0.7f, 0.2f, 1.f};

// Adds a 180 by 180 picture box that starts with a named sprite and no texture.
// LookingForOpponentView replaces it by that name once its sprite sheet is loaded.
engine::Image& picture(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                       const char* sprite) {
    // White: an image's colour tints its picture.
    engine::GameObject& object = shellui::box(parent, name, position, {180.f, 180.f}, engine::Color::white());
    // Relies on shellui::box putting an Image on the object, as the pointer is used without a
    // check.
    auto* image = object.getComponent<engine::Image>();
    image->setSprite(engine::Sprite{sprite, nullptr, {}});
    return *image;
}

// Builds the main matchmaking canvas with three popups and two views, and returns the not-found
// panel for the toss builder.
engine::GameObject& buildMatchMakingPanel(engine::GameObject& root) {
    engine::GameObject& canvas = shellui::canvasRoot("MatchMakingCanvas", &root, 300);
    // Off while the widgets are built, so that the views do not become active before their
    // references are assigned. Switching it on must stay the last step.
    canvas.setActive(false);
    engine::GameObject& body = shellui::panel(canvas, "MatchMakingPanel", {0.f, 0.f}, {1.f, 1.f}, shellui::kScreen);

    // A child of `body`, so it can be seen only while the main panel is active as well.
    engine::GameObject& notFound = shellui::box(body, "MatchNotFoundPanel", {0.f, 0.f}, {620.f, 520.f}, shellui::kPopup);
    shellui::label(notFound, "Title", "Opponent not found", 44, {0.f, 160.f}, {560.f, 70.f});
    shellui::label(notFound, "Message", "No opponent is free right now. Try again?", 28, {0.f, 40.f}, {560.f, 100.f});
    engine::Button& home = shellui::button(notFound, "HomeButton", "Home", {-150.f, -160.f}, {240.f, 90.f});
    // The two buttons are 300 apart and 240 wide, which leaves a gap of 60 between them.
    engine::Button& retry = shellui::button(notFound, "RetryButton", "Retry", {150.f, -160.f}, {240.f, 90.f});
    notFound.setActive(false);

    // The looking view sits on this holder beside `body`, not on the popup itself. Hiding the
    // popup, as versusTimeout does, therefore leaves the view's own object active, and hiding
    // `body` does not hide the popup.
    engine::GameObject& lookingHolder = shellui::stretchToParent(canvas, "LookingForOpponentView");
    engine::GameObject& looking =
        shellui::box(lookingHolder, "LookingForOpponentPopUp", {0.f, 0.f}, {660.f, 760.f}, shellui::kPopup);
    // The icons stand 340 apart and are 180 wide. That leaves 160 between them, enough for the 100
    // wide "VS" label.
    engine::Image& playerIcon =
        picture(looking, "PlayerIcon", {-170.f, 160.f}, LookingForOpponentView::PlayerDefaultIcon);
    engine::Text& playerName = shellui::label(looking, "PlayerName", "", 32, {-170.f, 30.f}, {300.f, 50.f});
    shellui::label(looking, "Versus", "VS", 48, {0.f, 160.f}, {100.f, 70.f});
    engine::Image& opponentIcon =
        picture(looking, "OpponentIcon", {170.f, 160.f}, LookingForOpponentView::OpponentDefaultIcon);
    engine::Text& opponentName = shellui::label(looking, "OpponentName", "", 32, {170.f, 30.f}, {300.f, 50.f});
    engine::Text& lookingFor =
        shellui::label(looking, "LookingForText", "Looking for Opponent", 36, {0.f, -200.f}, {600.f, 60.f});
    looking.setActive(false);
    body.setActive(false);

    // Over the other popups; opened only by connectionStatus. The close button shows once the
    // countdown ran out.
    engine::GameObject& network =
        shellui::box(canvas, "NetworkStatusPopup", {0.f, 0.f}, {620.f, 440.f}, shellui::kPopup);
    engine::Text& networkText =
        shellui::label(network, "NetworkStatusText", "", 30, {0.f, 100.f}, {560.f, 120.f});
    engine::Text& networkTimer = shellui::label(network, "NetworkTimerText", "", 56, {0.f, -20.f}, {200.f, 80.f});
    engine::Button& close =
        shellui::button(network, "MatchCancelledCloseButton", "Close", {0.f, -150.f}, {240.f, 90.f});
    close.gameObject().setActive(false);
    network.setActive(false);

    auto& view = canvas.addComponent<MatchMakingView>();
    // m_mainPanel and m_matchmakingPopup are the same object, so hiding either one hides both.
    view.m_mainPanel = &body;
    view.lookingForOpponentPopUp = &looking;
    view.MatchnotfoundPanel = &notFound;
    view.onHomeBtn = &home;
    view.onReplyBtn = &retry;
    view.m_networkStatusPopup = &network;
    view.m_matchmakingPopup = &body;
    view.m_matchCancelledPoupCloseButton = &close;
    view.m_networkStatusText = &networkText;
    view.m_timerText = &networkTimer;

    // This view shares the looking popup and the not-found panel with MatchMakingView. A change to
    // either object's active state shows in both views.
    auto& lookingView = lookingHolder.addComponent<LookingForOpponentView>();
    lookingView.m_mainPanel = &looking;
    lookingView.playerIcon = &playerIcon;
    lookingView.playerNameText = &playerName;
    lookingView.opponentIcon = &opponentIcon;
    lookingView.opponentNameText = &opponentName;
    lookingView.lookingForText = &lookingFor;
    // The popup is also this view's main panel, so the versus timeout closes the very panel that
    // OnShow opens.
    lookingView.lookingForOpponentPopUp = &looking;
    lookingView.MatchnotfoundPanel = &notFound;
    canvas.setActive(true);
    return notFound;
}

// Builds the coin toss screen. It needs the not-found panel from buildMatchMakingPanel, so that
// builder has to run first.
void buildTossPanel(engine::GameObject& root, engine::GameObject& matchNotFound) {
    engine::GameObject& canvas = shellui::canvasRoot("TossCanvas", &root, 320);
    canvas.setActive(false);
    engine::GameObject& body = shellui::panel(canvas, "TossPanel", {0.f, 0.f}, {1.f, 1.f}, shellui::kScreen);
    shellui::label(body, "Title", "Call the toss", 48, {0.f, 420.f}, {600.f, 80.f});
    engine::Text& timer = shellui::label(body, "TimerText", "7", 64, {0.f, 300.f}, {200.f, 90.f});
    // Both coins have the same place and size, and the tails coin starts hidden, so one face shows
    // at a time. Each letter is a child of its coin and appears and disappears with it.
    engine::GameObject& headsCoin = shellui::box(body, "HeadsCoin", {0.f, 60.f}, {220.f, 220.f}, kCoin);
    shellui::label(headsCoin, "Text", "H", 80, {0.f, 0.f}, {200.f, 200.f});
    engine::GameObject& tailsCoin = shellui::box(body, "TailsCoin", {0.f, 60.f}, {220.f, 220.f}, kCoin);
    shellui::label(tailsCoin, "Text", "T", 80, {0.f, 0.f}, {200.f, 200.f});
    tailsCoin.setActive(false);
    // At 260 square on the same spot, the animation box is larger than the 220 square coins under
    // it.
    engine::GameObject& animation = shellui::box(body, "TossAnimation", {0.f, 60.f}, {260.f, 260.f}, shellui::kPopup);
    shellui::label(animation, "Text", "Tossing...", 36, {0.f, 0.f}, {240.f, 60.f});
    animation.setActive(false);
    engine::Text& selected = shellui::label(body, "TossSelected", "", 36, {0.f, -110.f}, {600.f, 60.f});
    engine::Text& result = shellui::label(body, "TossResultText", "", 32, {0.f, -180.f}, {640.f, 60.f});
    engine::Button& heads = shellui::button(body, "HeadsButton", "Heads", {-150.f, -340.f}, {260.f, 100.f});
    engine::Button& tails = shellui::button(body, "TailsButton", "Tails", {150.f, -340.f}, {260.f, 100.f});
    // Hides the whole screen at once; the heads coin and the buttons keep their own active flags
    // and reappear when the body is switched on.
    body.setActive(false);

    auto& view = canvas.addComponent<TossSelectionView>();
    view.m_mainPanel = &body;
    view.m_headsBtn = &heads;
    view.m_tailsBtn = &tails;
    view.m_timerText = &timer;
    view.m_tossResultText = &result;
    view.m_TossSelected = &selected;
    view.m_headsCoin = &headsCoin;
    view.m_tailsCoin = &tailsCoin;
    view.m_TossAnimation = &animation;
    view.m_matchNotFoundPanel = &matchNotFound;
    canvas.setActive(true);
}

// Builds the screen for choosing to bat or bowl, with a waiting notice for the side that does not
// choose and a separate popup for the chosen job.
void buildBatBowlPanel(engine::GameObject& root) {
    engine::GameObject& canvas = shellui::canvasRoot("BatBowlCanvas", &root, 330);
    canvas.setActive(false);
    engine::GameObject& body = shellui::panel(canvas, "BatBowlPanel", {0.f, 0.f}, {1.f, 1.f}, shellui::kScreen);
    // Only the title goes into this panel. The timer, the result text and the buttons belong to
    // `body`, so they do not depend on the animation panel being active.
    engine::GameObject& animation = shellui::stretchToParent(body, "AnimationPanel");
    engine::Text& result = shellui::label(body, "TossResultText", "", 36, {0.f, 380.f}, {640.f, 70.f});
    engine::Text& timer = shellui::label(body, "TimerText", "", 64, {0.f, 260.f}, {200.f, 90.f});
    shellui::label(animation, "Title", "Bat or bowl first?", 44, {0.f, 120.f}, {600.f, 70.f});
    engine::Button& bat = shellui::button(body, "BatButton", "Bat", {-150.f, -100.f}, {260.f, 100.f});
    engine::Button& bowl = shellui::button(body, "BowlButton", "Bowl", {150.f, -100.f}, {260.f, 100.f});
    // At 600 wide it spans the area of both buttons: 260 wide and 300 apart, they take up 560.
    engine::GameObject& lost = shellui::box(body, "TossFailPanel", {0.f, -100.f}, {600.f, 160.f}, shellui::kPopup);
    shellui::label(lost, "Text", "Waiting for the opponent to choose", 30, {0.f, 0.f}, {560.f, 60.f});
    lost.setActive(false);
    body.setActive(false);

    // A child of the canvas rather than of `body`, so the job can still be announced after the
    // choice panel has been hidden.
    engine::GameObject& popup = shellui::box(canvas, "JobPopup", {0.f, 0.f}, {620.f, 240.f}, shellui::kPopup);
    engine::Text& job = shellui::label(popup, "JobSelectedText", "", 36, {0.f, 0.f}, {580.f, 120.f});
    popup.setActive(false);

    auto& view = canvas.addComponent<BatBowlSelectionView>();
    view.m_mainPanel = &body;
    view.m_batBtn = &bat;
    view.m_bowlBtn = &bowl;
    view.m_tossFailPanel = &lost;
    view.m_timerText = &timer;
    view.m_tossResultText = &result;
    view.m_jobSelectedText = &job;
    view.m_jobPanelPopup = &popup;
    view.m_animationpanel = &animation;
    canvas.setActive(true);
}

}  // namespace

void MatchMakingBootStrap::awake() { setContext(ioc::makeContext<MatchMakingContext>(this)); }

engine::GameObject& buildMatchMakingModule(engine::GameObject* parent) {
    // The bootstrap component is added before the panels, so that its context comes ahead of the
    // views built below the same root.
    engine::GameObject& root = engine::GameObject::create("MatchMakingBootStrap", parent);
    root.addComponent<MatchMakingBootStrap>();
    engine::GameObject& notFound = buildMatchMakingPanel(root);
    buildTossPanel(root, notFound);
    buildBatBowlPanel(root);
    return root;
}

}  // namespace com::tarnwickgames::matchmaking
