/*
 * Runs the first-time profile form: it records the chosen style and hands, checks the entries on
 * Continue and raises the finished record on a signal. Choices are kept in string members as they
 * are pressed, while name, mobile and age are read from their widgets at submission. Initialize
 * has to run before a record can go out, since it creates that signal. Refusals and answers share
 * one timed message routine, which also restores the Continue button.
 */
#include "login/PlayerProfileInfoView.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "login/PlayerProfileCheck.h"
#include "login/PlayerProfileInfoAnimator.h"

namespace com::tarnwickgames::login {
namespace {

// Both helpers accept null, so a form with some widgets unassigned still works with the rest.
void setScale(engine::Button* button, engine::Vec3 scale) {
    if (button != nullptr) button->transform().setLocalScale(scale);
}
void show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

}  // namespace

void PlayerProfileInfoView::Initialize() {
    // A second call replaces the signal and drops whatever was listening to the old one, so
    // listeners must be attached after this.
    onProfileClickSignal = std::make_unique<ioc::Signal<common::PlayerProfileInfo>>();
    for (engine::Button* b : {batsmanButton, bowlerButton, allrounderButton}) setScale(b, kStyleScale);
}

void PlayerProfileInfoView::onEnable() {
    ioc::SceneView::onEnable();
    // A stored name goes straight to the label. Without one, the signal lets a listener act on the
    // label's present text.
    const std::string name = runtime().preferences().getString("UserName");
    if (name.empty()) {
        getPlayerNameSignal.dispatch();
    } else if (playernameText != nullptr) {
        playernameText->setText(name);
    }
    // Keeps each listener's id beside its button, which onDisable needs to remove exactly these
    // listeners.
    auto hook = [this](engine::Button* button, auto fn) {
        if (button != nullptr) hooks_.emplace_back(button, button->onClick.addListener(fn));
    };
    // The batsman and bowler choices stay off their buttons, as in the form players know: only the
    // all-rounder can be chosen by a press.
    hook(allrounderButton, [this] { OnAllRounderClicked(); });
    hook(allRounderSelectButton, [this] { OnAllRounderClicked(); });
    // The index is captured by value, so each button keeps its own slot number after the loop
    // ends.
    for (std::size_t i = 0; i < handButtons.size(); ++i) hook(handButtons[i], [this, i] { OnHandClicked(i); });
    hook(continueButton, [this] { OnContinueClicked(); });
    hook(PhoneNoEnableButton, [this] { OnPhoneNoEnableClicked(); });
    hook(AgeTextButton, [this] { OnAgeTextClicked(); });
}

void PlayerProfileInfoView::onDisable() {
    // Unhooking on every disable keeps a later enable from adding second listeners, which would
    // run each press twice.
    for (auto& [button, id] : hooks_) button->onClick.removeListener(id);
    hooks_.clear();
    ioc::SceneView::onDisable();
}

// Selects one style by comparing pointers: the given button, mark and panel are switched on and
// their counterparts off. Only the chosen style's animator is disabled here, and the others are
// left as they are.
void PlayerProfileInfoView::chooseStyle(std::string chosen, engine::Button* button, engine::GameObject* image,
                                        engine::GameObject* panel, PlayerProfileInfoAnimator* animator) {
    show(PhMessage, false);
    if (animator != nullptr) animator->setEnabled(false);
    for (engine::Button* b : {batsmanButton, bowlerButton, allrounderButton}) {
        setScale(b, b == button ? kChosenScale : kStyleScale);
    }
    style = std::move(chosen);
    for (engine::GameObject* i : {selectImageBatsman, selectImageBowler, selectImageAllrounder}) show(i, i == image);
    for (engine::GameObject* p : {SelectionBatsmanpanel, SelectionBowlerpanel, SelectionAllrounderpanel}) {
        show(p, p == panel);
    }
}

void PlayerProfileInfoView::OnBatsmanClicked() {
    chooseStyle("batting", batsmanButton, selectImageBatsman, SelectionBatsmanpanel, anim_batsman);
}
void PlayerProfileInfoView::OnBowlerClicked() {
    chooseStyle("bowling", bowlerButton, selectImageBowler, SelectionBowlerpanel, anim_bowler);
}
void PlayerProfileInfoView::OnAllRounderClicked() {
    chooseStyle("allRounder", allrounderButton, selectImageAllrounder, SelectionAllrounderpanel, anim_allrounder);
}

void PlayerProfileInfoView::OnPhoneNoEnableClicked() {
    show(PhMessage, true);
    focusField(PhoneNoEnableButton, phonenumberText);
}

void PlayerProfileInfoView::OnAgeTextClicked() {
    show(PhMessage, false);
    focusField(AgeTextButton, age);
}

// Without a button nothing happens, not even the selection of the field. The caption lookup relies
// on a child object named "Text".
void PlayerProfileInfoView::focusField(engine::Button* button, engine::InputField* field) {
    if (button == nullptr) return;
    if (engine::GameObject* caption = button->gameObject().findChild("Text")) {
        if (auto* text = caption->getComponent<engine::Text>()) text->setEnabled(true);
    }
    // The button is off while the focus moves, so the press that opened the field cannot land on it again.
    button->setInteractable(false);
    if (field != nullptr && field->isActiveAndEnabled()) field->select();
    button->setInteractable(true);
}

// Even slots mean right and odd slots left, while index / 2 picks the discipline. Slot 5, for
// example, is odd and 5 / 2 = 2, so it sets the all-rounder's batting hand to "left".
void PlayerProfileInfoView::OnHandClicked(std::size_t index) {
    if (index >= handButtons.size()) return;
    const std::string hand = index % 2 == 0 ? "right" : "left";
    switch (index / 2) {
        // The "0" stands in for the discipline not played. Being non-empty, it passes the
        // mandatory check in checkPlayerProfile. The all-rounder cases leave the other hand alone,
        // so one that is still empty is refused on Continue.
        case 0: batingstyle = hand; bowlingstyle = "0"; break;   // a pure batsman
        case 1: bowlingstyle = hand; batingstyle = "0"; break;   // a pure bowler
        case 2: batingstyle = hand; break;                       // all-rounder, batting hand
        default: bowlingstyle = hand; break;                     // all-rounder, bowling hand
    }
    show(handMarks[index], true);
    // Flipping the lowest bit gives the other hand of the same pair: 5 ^ 1 = 4 and 4 ^ 1 = 5. The
    // all-rounder's batting and bowling marks therefore change independently.
    show(handMarks[index ^ 1U], false);
}

void PlayerProfileInfoView::OnContinueClicked() {
    // A missing widget counts as an empty entry, so a missing name or mobile field is refused,
    // while a missing age field is accepted and sent as 0.
    const PlayerProfileEntries entries{
        .name = playernameText != nullptr ? playernameText->text() : std::string(),
        .mobile = phonenumberText != nullptr ? phonenumberText->text() : std::string(),
        .style = style,
        .battingStyle = batingstyle,
        .bowlingStyle = bowlingstyle,
        .age = age != nullptr ? age->text() : std::string()};
    // The button stays shrunk until showMessage ends. After a valid submission that means until
    // ShowResponse is called with a non-empty message.
    setScale(continueButton, {0.8f, 0.8f, 0.8f});
    if (auto message = checkPlayerProfile(entries)) {
        validInfo = *message;
        startRoutine(showMessage(*message, false));
        return;
    }
    if (onProfileClickSignal) {
        // The age was checked just above, so 0 can only mean that the field was left empty.
        onProfileClickSignal->dispatch(common::PlayerProfileInfo{entries.name, entries.mobile, profileAge(entries.age),
                                                                 style, batingstyle, bowlingstyle});
    }
}

void PlayerProfileInfoView::ShowResponse(const std::string& message) {
    if (!message.empty()) startRoutine(showMessage(message, true));
}

// The message is taken by value so the coroutine owns its text. resetStyles is set for answers and
// not for refusals: a refused form keeps its chosen button enlarged while the player corrects it.
engine::Routine PlayerProfileInfoView::showMessage(std::string message, bool resetStyles) {
    if (profileresponseText != nullptr) profileresponseText->setText(message);
    show(profileresponseBox, true);
    co_await engine::seconds(kMessageSeconds);
    show(profileresponseBox, false);
    if (resetStyles) {
        if (profileresponseText != nullptr) profileresponseText->setText("");
        for (engine::Button* b : {batsmanButton, bowlerButton, allrounderButton}) setScale(b, kStyleScale);
    }
    setScale(continueButton, {1.f, 1.f, 1.f});
}

// Replaces each widget pointer with what the map gives for it. A widget pointer added to the view
// needs a line here too, or it would go on pointing at its old target.
void PlayerProfileInfoView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    playernameText = m(playernameText);
    phonenumberText = m(phonenumberText);
    age = m(age);
    batsmanButton = m(batsmanButton);
    bowlerButton = m(bowlerButton);
    allrounderButton = m(allrounderButton);
    allRounderSelectButton = m(allRounderSelectButton);
    selectImageBatsman = m(selectImageBatsman);
    selectImageBowler = m(selectImageBowler);
    selectImageAllrounder = m(selectImageAllrounder);
    anim_batsman = m(anim_batsman);
    anim_bowler = m(anim_bowler);
    anim_allrounder = m(anim_allrounder);
    PhoneNoEnableButton = m(PhoneNoEnableButton);
    AgeTextButton = m(AgeTextButton);
    PhMessage = m(PhMessage);
    SelectionBatsmanpanel = m(SelectionBatsmanpanel);
    SelectionBowlerpanel = m(SelectionBowlerpanel);
    SelectionAllrounderpanel = m(SelectionAllrounderpanel);
    for (auto& b : handButtons) b = m(b);
    for (auto& g : handMarks) g = m(g);
    continueButton = m(continueButton);
    profileresponseBox = m(profileresponseBox);
    profileresponseText = m(profileresponseText);
}

}  // namespace com::tarnwickgames::login
