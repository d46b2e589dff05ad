/*
 * Builds the quest panel's object tree in code and stores the widgets in the public fields of
 * QuestView and of the row template, QuestItemView. buildQuestModule creates each object under its
 * parent, adds the view component and assigns its references as the widgets are made. It keeps the
 * components from waking until it returns. The template is kept under a holder that is switched
 * off, and QuestView later copies it for each quest. The bootstrap component makes the
 * QuestContext when it wakes.
 */
#include "quests/QuestBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "ioc/Context.h"
#include "quests/QuestContext.h"
#include "quests/QuestItemView.h"
#include "quests/QuestView.h"

namespace com::tarnwickgames::quests {

namespace ui = common::shellui;

void QuestBootStrap::awake() { setContext(ioc::makeContext<QuestContext>(this)); }

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
// Distance from one row to the next. The row box itself is 10 less, so rows are 130 high with a
// gap of 10 between them.
constexpr float kRowHeight = 140.f;

// Makes the one row that the others are copied from. Its texts stay empty and its claim button
// hidden, because QuestItemView::Show sets both for each quest.
QuestItemView& buildRowTemplate(engine::GameObject& holder) {
    engine::GameObject& row = ui::box(holder, "QuestRow", {0.f, 0.f}, {640.f, kRowHeight - 10.f}, ui::kPopup);
    auto& item = row.addComponent<QuestItemView>();
    item.displayName = &ui::label(row, "Title", "", 30, {-90.f, 40.f}, {420.f, 40.f});
    item.questDescription = &ui::label(row, "Description", "", 22, {-90.f, 0.f}, {420.f, 34.f});
    item.questTargetValue = &ui::label(row, "Target", "", 24, {230.f, 40.f}, {140.f, 36.f});
    engine::Slider& progress = ui::slider(row, "Progress", {-90.f, -40.f}, {420.f, 18.f});
    // The bar only displays progress, so the player must not be able to drag it.
    progress.setInteractable(false);
    item.questsProgress = &progress;
    engine::Button& claim = ui::button(row, "ClaimButton", "Claim", {230.f, -30.f}, {140.f, 56.f});
    claim.gameObject().setActive(false);
    item.questClaimButton = &claim;
    return item;
}

}  // namespace

engine::GameObject& buildQuestModule(engine::GameObject* parent) {
    // Has to live until the function returns: QuestView::onEnable hooks backButton and
    // rewardCloseButton, which are assigned well after the component is added.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("QuestBootStrap", parent);
    root.addComponent<QuestBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("QuestCanvas", &root, 12);
    engine::GameObject& screen = ui::stretchToParent(canvas, "QuestScreen");
    auto& view = screen.addComponent<QuestView>();

    engine::GameObject& panel = ui::panel(screen, "QuestPanel", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);
    view.questPopup = &panel;
    ui::label(panel, "Heading", "Quests", 40, {0.f, 560.f}, {400.f, 60.f});
    view.backButton = &ui::button(panel, "BackButton", "Back", {-250.f, 560.f}, {180.f, 70.f});
    engine::GameObject& container = ui::box(panel, "Quests", {0.f, 0.f}, {660.f, 1000.f}, kClear);
    view.questContainerTransform = &container;
    // Together with the template's y of 430 this puts the first three rows at 430, 290 and 150.
    view.rowSpacing = kRowHeight;
    engine::GameObject& holder = ui::box(panel, "RowTemplateHolder", {0.f, 0.f}, {640.f, kRowHeight}, kClear);
    view.questItemView = &buildRowTemplate(holder);
    // The template's place is the first row's place in the container.
    view.questItemView->gameObject().rectTransform()->setAnchoredPosition({0.f, 430.f});
    // Hides the template through its parent. The copies go under the container instead, so this
    // switch does not affect them.
    holder.setActive(false);

    engine::GameObject& popup = ui::box(screen, "RewardPopup", {0.f, 0.f}, {520.f, 340.f}, ui::kPopup);
    view.rewardPopup = &popup;
    view.rewardsprite = ui::box(popup, "RewardImage", {0.f, 70.f}, {120.f, 120.f}, ui::kTextColour).getComponent<engine::Image>();
    view.rewardValue = &ui::label(popup, "RewardValue", "", 34, {0.f, -30.f}, {480.f, 50.f});
    view.rewardCloseButton = &ui::button(popup, "CloseButton", "Close", {0.f, -120.f}, {200.f, 70.f});
    popup.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::quests
