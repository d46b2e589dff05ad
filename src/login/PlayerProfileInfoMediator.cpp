/*
 * Builds the first-time profile form and carries its data between the view and the application's
 * signals. The builder creates the widgets and stores their pointers in the view; the mediator
 * then listens to the view. A submitted record goes out on the request signal, and the answer
 * comes back on the response signal, where success closes the form and requests the player's
 * record.
 */
#include "login/PlayerProfileInfoMediator.h"

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Injector.h"
#include "login/PlayerProfileInfoAnimator.h"

namespace com::tarnwickgames::login {

void PlayerProfileInfoMediator::inject(ioc::Injector& in) {
    playerProfileInfoRequestSignal_ = in.get<PlayerProfileInfoRequestSignal>();
    playerProfileInfoResponseSignal_ = in.get<PlayerProfileInfoResponseSignal>();
    getPlayerInfoRequestSignal_ = in.get<main::GetPlayerInfoRequestSignal>();
    // The player model is optional here, which is why the name handler tests the pointer before
    // using it.
    player_ = in.tryGet<gamemodels::IPlayer>();
}

void PlayerProfileInfoMediator::onRegister() {
    // Hooked before Initialize because this signal is a member of the view itself. The handler
    // copies the name label's current text into the player model as its display name.
    nameWanted_ = view().getPlayerNameSignal.scoped([this] {
        if (player_ && view().playernameText != nullptr) player_->setDisplayName(view().playernameText->text());
    });
    // Has to come before the next hook: Initialize creates onProfileClickSignal, which that hook
    // dereferences.
    view().Initialize();
    // The handler holds its own shared pointer to the request signal, so it does not depend on
    // this mediator.
    profileClicked_ = view().onProfileClickSignal->scoped(
        [request = playerProfileInfoRequestSignal_](const common::PlayerProfileInfo& info) { request->dispatch(info); });
    answered_ = playerProfileInfoResponseSignal_->scoped([this](const bool& success) { onAnswer(success); });
}

void PlayerProfileInfoMediator::onRemove() {
    nameWanted_.reset();
    profileClicked_.reset();
    answered_.reset();
}

// A failed answer leaves the form open with its entries, so the player can press Continue again.
void PlayerProfileInfoMediator::onAnswer(bool success) {
    view().ShowResponse(success ? "Profile saved" : "Profile could not be saved");
    if (!success) return;
    view().gameObject().setActive(false);
    getPlayerInfoRequestSignal_->dispatch();
}

engine::GameObject& buildPlayerProfileForm(engine::GameObject& parent) {
    namespace ui = common::shellui;
    engine::GameObject& form = ui::panel(parent, "PlayerProfileInfoView", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);
    // Switched off before the view is added, so that enabling happens after the pointers below are
    // filled in; onEnable hooks just the buttons that are set by then.
    form.setActive(false);
    auto& view = form.addComponent<PlayerProfileInfoView>();
    view.playernameText = &ui::label(form, "PlayerNameText", "", 32, {0.f, 480.f}, {600.f, 60.f});
    auto input = [&](const char* name, float y) -> engine::InputField& {
        engine::GameObject& box = ui::box(form, name, {0.f, y}, {600.f, 60.f}, ui::kPopup);
        return box.addComponent<engine::InputField>();
    };
    view.phonenumberText = &input("PhField", 370.f);
    view.age = &input("AgeField", 215.f);
    view.batsmanButton = &ui::button(form, "BatsmanButton", "Batsman", {-220.f, 100.f}, {200.f, 90.f});
    view.bowlerButton = &ui::button(form, "BowlerButton", "Bowler", {0.f, 100.f}, {200.f, 90.f});
    view.allrounderButton = &ui::button(form, "AllrounderButton", "All-rounder", {220.f, 100.f}, {200.f, 90.f});
    view.allRounderSelectButton =
        &ui::button(form, "AllRounderSelectButton", "Select all-rounder", {220.f, 30.f}, {200.f, 44.f});
    // On each style button: a glow that pulses until the style is chosen, and the mark of the chosen style.
    auto decorate = [&](engine::Button& button, const std::string& animName, const std::string& imageName,
                        engine::GameObject*& image) -> PlayerProfileInfoAnimator& {
        engine::GameObject& glow = ui::box(button.gameObject(), animName, {0.f, 0.f}, {200.f, 90.f},
                                           engine::Color{1.f, 0.85f, 0.3f, 0.f});
        // The glow covers the whole 200 x 90 button, so it must let presses through to the button
        // beneath.
        glow.getComponent<engine::Image>()->setRaycastTarget(false);
        engine::GameObject& mark = ui::box(button.gameObject(), imageName, {80.f, 30.f}, {28.f, 28.f}, ui::kButton);
        mark.getComponent<engine::Image>()->setRaycastTarget(false);
        mark.setActive(false);
        image = &mark;
        return glow.addComponent<PlayerProfileInfoAnimator>();
    };
    view.anim_batsman = &decorate(*view.batsmanButton, "anim_batsman", "selectImageBatsman", view.selectImageBatsman);
    view.anim_bowler = &decorate(*view.bowlerButton, "anim_bowler", "selectImageBowler", view.selectImageBowler);
    view.anim_allrounder =
        &decorate(*view.allrounderButton, "anim_allrounder", "selectImageAllrounder", view.selectImageAllrounder);
    const char* panelNames[] = {"SelectionBatsmanpanel", "SelectionBowlerpanel", "SelectionAllrounderpanel"};
    engine::GameObject* panels[3];
    // The three panels share one position and size, so they rely on the view showing one at a
    // time.
    for (int p = 0; p < 3; ++p) {
        panels[p] = &ui::box(form, panelNames[p], {0.f, -120.f}, {660.f, 260.f}, ui::kPopup);
        panels[p]->setActive(false);
    }
    view.SelectionBatsmanpanel = panels[0];
    view.SelectionBowlerpanel = panels[1];
    view.SelectionAllrounderpanel = panels[2];
    const char* handNames[] = {"righthandbatsman",     "lefthandbatsman",     "righthandbowler",
                               "lefthandbowler",       "righthandbatsman_all", "lefthandbatsman_all",
                               "righthandbowler_all",  "lefthandbowler_all"};
    const char* captions[] = {"Right-hand bat", "Left-hand bat", "Right-arm bowl", "Left-arm bowl"};
    // The index fixes panel, place and caption: 0-1 go to the batsman panel, 2-3 to the bowler
    // panel and 4-7 to the all-rounder panel in two rows. For i = 5 that gives panel 2, x = 160, y
    // = 60 and caption 1, "Left-hand bat"; for i = 6 it gives x = -160, y = -60 and caption 2,
    // "Right-arm bowl".
    for (std::size_t i = 0; i < 8; ++i) {
        engine::GameObject& panel = *panels[i < 2 ? 0 : i < 4 ? 1 : 2];
        const float x = (i % 2 == 0) ? -160.f : 160.f;
        const float y = i < 4 ? 0.f : (i < 6 ? 60.f : -60.f);
        engine::Button& b = ui::button(panel, handNames[i], captions[(i < 4 ? i : i - 4)], {x, y}, {280.f, 80.f});
        // The slot number carries meaning: OnHandClicked works out hand and discipline from it, so
        // reordering handNames would change what a press records.
        view.handButtons[i] = &b;
        engine::GameObject& mark = ui::box(b.gameObject(), std::string("select") + handNames[i], {120.f, 0.f},
                                           {24.f, 24.f}, ui::kButton);
        mark.setActive(false);
        view.handMarks[i] = &mark;
    }
    // The mobile and age buttons sit above their fields; the hint explains the mobile number.
    view.PhoneNoEnableButton = &ui::button(form, "PhoneNoEnableButton", "Mobile", {-220.f, 425.f}, {160.f, 36.f});
    view.AgeTextButton = &ui::button(form, "AgeTextButton", "Age", {-220.f, 270.f}, {160.f, 36.f});
    view.PhMessage = &ui::box(form, "PhMessage", {0.f, 318.f}, {600.f, 32.f}, ui::kPopup);
    ui::label(*view.PhMessage, "Text", "Enter your mobile number, at least 10 digits", 22, {0.f, 0.f}, {590.f, 30.f});
    view.PhMessage->setActive(false);
    view.continueButton = &ui::button(form, "ContinueButton", "Continue", {0.f, -430.f}, {300.f, 90.f});
    view.profileresponseBox = &ui::box(form, "ProfileResponseBox", {0.f, -310.f}, {620.f, 80.f}, ui::kPopup);
    view.profileresponseText = &ui::label(*view.profileresponseBox, "ProfileResponseText", "", 26, {0.f, 0.f},
                                          {600.f, 70.f});
    // Hidden until the view's showMessage opens it for a timed message.
    view.profileresponseBox->setActive(false);
    return form;
}

}  // namespace com::tarnwickgames::login
