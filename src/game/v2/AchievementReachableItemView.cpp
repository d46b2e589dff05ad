/*
 * Fills, wires and builds one row of achievement progress. The builder creates the widgets and
 * stores references to them, Initialize writes the data and keeps the caller's callback, and the
 * enable and disable hooks attach and detach the button listener. Widget references are tested
 * before use, so a row that lacks a widget still shows the rest.
 */
#include "game/v2/AchievementReachableItemView.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/ShellWidgets.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::game::v2 {

void AchievementReachableItemView::Initialize(const AchievementReachableObject& data, std::function<void()> onClick) {
    if (auto* icon = achievementIcon.get()) common::ExtensionMethods::SetSprite(*icon, "UI_Mainmenu", "Achievements-" + data.icon);
    if (auto* t = achievementName.get()) t->setText(data.displayName);
    if (auto* slider = m_achievementSlider.get()) {
        // The range goes in before the value, so the value is placed on this row's scale: 3 of 10
        // gives a range of 0 to 10, the value 3 and the text "3 / 10".
        slider->setRange(0.f, static_cast<float>(data.requiredValue));
        slider->setValue(static_cast<float>(data.currentValue));
    }
    if (auto* t = indicationText.get()) {
        t->setText(std::to_string(data.currentValue) + " / " + std::to_string(data.requiredValue));
    }
    // The fill object is switched off at zero, so an unstarted achievement shows no sliver of
    // progress.
    if (auto* fill = fillarea.get()) fill->setActive(data.currentValue > 0);
    onachivementClick = std::move(onClick);
}

void AchievementReachableItemView::onEnable() {
    common::UIView::onEnable();
    if (auto* button = OnAchievementsButton.get()) {
        clickListener_ = button->onClick.addListener([this] {
            // The callback is looked up at press time, so Initialize may run before or after
            // enabling, and a press without a callback does nothing.
            if (onachivementClick) onachivementClick();
        });
    }
}

void AchievementReachableItemView::onDisable() {
    if (auto* button = OnAchievementsButton.get(); button != nullptr && clickListener_) {
        button->onClick.removeListener(clickListener_);
    }
    // Cleared even when the button is gone, so a stale id is never used for a later removal.
    clickListener_ = {};
    common::UIView::onDisable();
}

void AchievementReachableItemView::remapReferences(const engine::ReferenceMap& m) {
    common::UIView::remapReferences(m);
    achievementIcon = m(achievementIcon);
    achievementName = m(achievementName);
    indicationText = m(indicationText);
    OnAchievementsButton = m(OnAchievementsButton);
    m_achievementSlider = m(m_achievementSlider);
    fillarea = m(fillarea);
}

AchievementReachableItemView& buildAchievementReachableItemView(engine::GameObject& parent, const std::string& name) {
    namespace shellui = common::shellui;
    // Holds back waking until the references below are assigned; onEnable would otherwise find no
    // button and add no listener.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& row = shellui::box(parent, name, {0.f, 0.f}, {600.f, 110.f}, shellui::kPopup);
    auto& view = row.addComponent<AchievementReachableItemView>();
    view.achievementIcon = shellui::box(row, "AchievementIcon", {-240.f, 0.f}, {90.f, 90.f}, engine::Color::white())
                               .getComponent<engine::Image>();
    view.achievementName = shellui::label(row, "AchievementName", "", 26, {20.f, 30.f}, {420.f, 40.f});
    engine::Slider& slider = shellui::slider(row, "AchievementSlider", {20.f, -15.f}, {420.f, 24.f});
    view.m_achievementSlider = slider;
    view.fillarea = slider.gameObject().findChild("Fill");
    view.indicationText = shellui::label(row, "IndicationText", "", 22, {20.f, -42.f}, {420.f, 30.f});
    view.OnAchievementsButton = shellui::button(row, "AchievementButton", "Go", {250.f, 0.f}, {90.f, 70.f});
    return view;
}

}  // namespace com::tarnwickgames::game::v2
