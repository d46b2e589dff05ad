/*
 * Builds the referral panel in code and stores its widgets in the fields of ReferralView and of
 * the row template, ReferralItemView. buildReferralModule creates the root, the screen with its
 * view and then the panel's contents, while buildRowTemplate adds one hidden row to the tier
 * container. Waking is put off until everything is assigned. The bootstrap component makes the
 * ReferralContext when it wakes.
 */
#include "referral/ReferralBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "referral/ReferralContext.h"
#include "referral/ReferralItemView.h"
#include "referral/ReferralView.h"

namespace com::tarnwickgames::referral {

namespace ui = common::shellui;

void ReferralBootStrap::awake() { setContext(ioc::makeContext<ReferralContext>(this)); }

namespace {

// With an alpha of 0 the tier container groups its rows without painting a background.
constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr float kRowHeight = 140.f;

// Places the template directly in the container it is given. Code that counts or clears the
// container's children therefore has to leave this first one out.
ReferralItemView& buildRowTemplate(engine::GameObject& container) {
    engine::GameObject& row = ui::box(container, "TierRow", {0.f, 330.f}, {640.f, kRowHeight - 10.f}, ui::kPopup);
    auto& item = row.addComponent<ReferralItemView>();
    item.SponserIcon = ui::box(row, "Icon", {-250.f, 0.f}, {100.f, 100.f}, ui::kTextColour).getComponent<engine::Image>();
    item.ReferraGiftText = &ui::label(row, "Gift", "", 28, {-30.f, 25.f}, {300.f, 40.f});
    item.MemenbersCountText = &ui::label(row, "Members", "", 24, {-30.f, -25.f}, {300.f, 36.f});
    engine::Button& claim = ui::button(row, "ClaimButton", "Claim", {230.f, 0.f}, {140.f, 60.f});
    item.ClaimButton = &claim;
    // Relies on ui::button giving the button a child named "Text"; the result of findChild is used
    // at once, without a check.
    item.ClaimButtonText = claim.gameObject().findChild("Text")->getComponent<engine::Text>();
    // The popup belongs to the row, so it is part of what is copied with it. At 600 by 120 it is
    // slightly smaller than the row's 640 by 130.
    engine::GameObject& popup = ui::box(row, "ClaimPopup", {0.f, 0.f}, {600.f, 120.f}, ui::kBackdrop);
    item.CliamPopUp = &popup;
    item.ClaimPopUpText = &ui::label(popup, "Text", "", 24, {-60.f, 0.f}, {440.f, 100.f});
    item.ClaimClose = &ui::button(popup, "CloseButton", "Close", {230.f, 0.f}, {120.f, 56.f});
    // The popup has its own switch besides the row's, so that switching a row on does not open its
    // popup.
    popup.setActive(false);
    row.setActive(false);
    return item;
}

}  // namespace

engine::GameObject& buildReferralModule(engine::GameObject* parent) {
    // Held until the function returns, so that the view and the bootstrap do not wake while
    // references such as CancelButton and the row template are still unset.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("ReferralBootStrap", parent);
    root.addComponent<ReferralBootStrap>();
    // No canvas is made here; the screen hangs straight from the root, so a canvas has to come
    // from `parent`.
    engine::GameObject& screen = ui::stretchToParent(root, "ReferralScreen");
    auto& view = screen.addComponent<ReferralView>();
    engine::GameObject& panel = ui::panel(screen, "ReferralPanel", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);
    view.ReferralObject = &panel;
    ui::label(panel, "Heading", "Invite friends", 40, {0.f, 560.f}, {400.f, 60.f});
    view.CancelButton = &ui::button(panel, "CancelButton", "Back", {-250.f, 560.f}, {180.f, 70.f});
    ui::label(panel, "CodeLabel", "Your code", 28, {-150.f, 470.f}, {240.f, 44.f});
    view.YourReferralNameText = &ui::label(panel, "ReferralCode", "", 32, {120.f, 470.f}, {260.f, 44.f});
    ui::label(panel, "UsersLabel", "Friends joined", 28, {-150.f, 420.f}, {240.f, 44.f});
    view.YourReferralCountText = &ui::label(panel, "ReferralUsers", "", 32, {120.f, 420.f}, {260.f, 44.f});
    engine::GameObject& container = ui::box(panel, "Tiers", {0.f, -100.f}, {660.f, 860.f}, kClear);
    view.ReferralItemContainer = &container;
    // The container must exist by now, since the template is created as its child.
    view.ReferralItemViewTemplate = &buildRowTemplate(container);
    view.rowSpacing = kRowHeight;
    return root;
}

}  // namespace com::tarnwickgames::referral
