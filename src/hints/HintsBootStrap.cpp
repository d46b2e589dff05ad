/*
 * Builds the hint pack panel's object tree in code and stores the widgets that change later in the
 * view's reference fields. The root carries the component whose awake creates the module's
 * context; beneath it come the canvas, a holder with the view, and a body with the texts, the pack
 * container, the row template and two popups. The view relies on two points of this layout: the
 * header is the container's first child, and the template lives outside the container. The
 * template, the popups and the body are switched off once built, so the panel starts closed.
 */
#include "hints/HintsBootStrap.h"

#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "hints/HintsContext.h"
#include "hints/HintsView.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::hints::v2 {

namespace ui = common::shellui;

void HintsBootStrap::awake() { setContext(ioc::makeContext<HintsContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr engine::Vec2 kPacksAt{0.f, 60.f};
constexpr engine::Vec2 kPacksSize{660.f, 760.f};
constexpr float kRowHeight = 130.f;
constexpr float kRowGap = 20.f;
// Doubles as the template's own y, which the view reads back as the place of pack 0.
constexpr float kFirstRowY = 250.f;  // below the container's header

// Makes the one row that the view copies for each offered pack. The texts start empty because the
// view fills them in on the copy, and the copies take this row's name plus their index:
// "HintPack0", "HintPack1".
HintItemPackView& buildPackTemplate(engine::GameObject& holder) {
    engine::GameObject& row = ui::box(holder, "HintPack", {0.f, kFirstRowY}, {620.f, kRowHeight}, ui::kPopup);
    auto& pack = row.addComponent<HintItemPackView>();
    pack.m_packID = &ui::label(row, "PackId", "", 22, {-260.f, 0.f}, {60.f, 40.f});
    pack.m_packName = &ui::label(row, "PackName", "", 32, {-90.f, 20.f}, {260.f, 50.f});
    pack.m_packvalue = &ui::label(row, "PackValue", "", 28, {-90.f, -30.f}, {260.f, 40.f});
    pack.m_BuyBtn = &ui::button(row, "BuyButton", "Buy", {200.f, 0.f}, {180.f, 80.f});
    // The template itself stays hidden; the view switches on a copy once it is filled.
    row.setActive(false);
    return pack;
}

}  // namespace

engine::GameObject& buildHintsModule(engine::GameObject* parent) {
    // Stays in scope until the function returns, so it spans both the addComponent calls and the
    // field assignments that follow them. Keep it ahead of the first created object.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("HintsBootStrap", parent);
    root.addComponent<HintsBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("HintsCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "HintsScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    // The back key counts the panel open while its body shows, so the marker goes on the body.
    body.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::Hints);
    // The view sits on the holder, which this function leaves active, while the body it refers to
    // as the main panel is the part switched off below.
    auto& view = object.addComponent<HintsView>();
    view.m_mainPanel = &body;
    // 130 + 20 = 150 from one row's position to the next, which leaves a gap of 20 between rows.
    view.packRowStep = kRowHeight + kRowGap;
    view.m_homeButton = &ui::screenHeader(body, "Hint packs").home;
    ui::label(body, "HintsLabel", "Hints", 24, {-150.f, 485.f}, {200.f, 36.f});
    view.m_availableHints = &ui::label(body, "AvailableHints", "0", 34, {-150.f, 445.f}, {200.f, 48.f});
    ui::label(body, "CoinsLabel", "Coins", 24, {150.f, 485.f}, {200.f, 36.f});
    view.m_coinsCountText = &ui::label(body, "Coins", "", 34, {150.f, 445.f}, {200.f, 48.f});

    engine::GameObject& packs = ui::box(body, "Packs", kPacksAt, kPacksSize, kClear);
    // Must be the first child: the view clears and lists packs from index 1 on, so whatever is at
    // index 0 survives a refresh.
    ui::label(packs, "Header", "Buy hints with coins", 30, {0.f, 340.f}, {600.f, 50.f});
    view.m_GetHintPackContainer = &packs;
    // The template sits in a holder of the container's size, so its position means the same there.
    engine::GameObject& holder = ui::box(body, "PackTemplateHolder", kPacksAt, kPacksSize, kClear);
    // Under the pack container the template would be destroyed with the old rows at the first
    // refresh.
    view.m_hintItemPackView = &buildPackTemplate(holder);
    holder.setActive(false);

    engine::GameObject& response = ui::box(body, "ResponsePopup", {0.f, -420.f}, {560.f, 140.f}, ui::kPopup);
    view.m_hintsbuyResponseText = &ui::label(response, "Text", "", 30, {0.f, 0.f}, {520.f, 100.f});
    view.m_buyHintsPackresponsePopup = &response;
    // The view's popup timeline scales up to 1 and back to 0, so the first showing has to start
    // from 0 as well.
    response.transform().setLocalScale({0.f, 0.f, 0.f});
    response.setActive(false);

    engine::GameObject& login = ui::box(body, "LoginPopup", {0.f, 0.f}, {620.f, 420.f}, ui::kPopup);
    ui::label(login, "Message", "Sign in or register to buy hint packs.", 30, {0.f, 100.f}, {580.f, 120.f});
    view.m_loginButton = &ui::button(login, "LoginButton", "Login", {-140.f, -100.f}, {240.f, 90.f});
    view.m_registerButton = &ui::button(login, "RegisterButton", "Register", {140.f, -100.f}, {240.f, 90.f});
    view.m_loginPopUp = &login;
    login.setActive(false);
    body.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::hints::v2
