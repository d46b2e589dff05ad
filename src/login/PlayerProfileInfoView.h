#pragma once
// The first-time profile form: name, mobile number, playing style, batting and bowling hand and age,
// checked before the record is handed on.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Vec3.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"
#include "login/AccountRecords.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace com::tarnwickgames::login {

class PlayerProfileInfoAnimator;

class PlayerProfileInfoView : public ioc::SceneView {
public:
    // Scale of an unchosen and of the chosen style button.
    static constexpr engine::Vec3 kStyleScale{1.035552f, 0.9306876f, 1.035552f};
    static constexpr engine::Vec3 kChosenScale{1.25124f, 1.14012f, 1.11828f};
    // Seconds a check message stays up.
    static constexpr float kMessageSeconds = 2.f;

    // Made by Initialize: the checked record.
    std::unique_ptr<ioc::Signal<common::PlayerProfileInfo>> onProfileClickSignal;
    // The name preference is empty: the mediator fills the name.
    ioc::Signal<> getPlayerNameSignal;

    // Chosen values and the last check message.
    std::string style, batingstyle, bowlingstyle, validInfo;

    // Scene values.
    engine::Text* playernameText = nullptr;
    engine::InputField* phonenumberText = nullptr;
    engine::InputField* age = nullptr;
    engine::Button* batsmanButton = nullptr;
    engine::Button* bowlerButton = nullptr;
    engine::Button* allrounderButton = nullptr;
    // A second button that also chooses the all-rounder.
    engine::Button* allRounderSelectButton = nullptr;
    // Marks of the chosen style; only the chosen one shows.
    engine::GameObject* selectImageBatsman = nullptr;
    engine::GameObject* selectImageBowler = nullptr;
    engine::GameObject* selectImageAllrounder = nullptr;
    // Idle animations of the style choices; a choice switches its own off.
    PlayerProfileInfoAnimator* anim_batsman = nullptr;
    PlayerProfileInfoAnimator* anim_bowler = nullptr;
    PlayerProfileInfoAnimator* anim_allrounder = nullptr;
    engine::GameObject* SelectionBatsmanpanel = nullptr;
    engine::GameObject* SelectionBowlerpanel = nullptr;
    engine::GameObject* SelectionAllrounderpanel = nullptr;
    // Hand buttons: batsman panel (right, left), bowler panel (right, left), all-rounder panel
    // (batting right, left, bowling right, left), and their selection marks.
    std::array<engine::Button*, 8> handButtons{};
    std::array<engine::GameObject*, 8> handMarks{};
    // Buttons over the mobile and age fields that move the focus into them, and the mobile hint they show or hide.
    engine::Button* PhoneNoEnableButton = nullptr;
    engine::Button* AgeTextButton = nullptr;
    engine::GameObject* PhMessage = nullptr;
    engine::Button* continueButton = nullptr;
    engine::GameObject* profileresponseBox = nullptr;
    engine::Text* profileresponseText = nullptr;

    // Makes onProfileClickSignal and sets the style buttons to their resting scale.
    void Initialize();
    // Style choices ("batting", "bowling", "allRounder"); only the all-rounder is on a button.
    void OnBatsmanClicked();
    void OnBowlerClicked();
    void OnAllRounderClicked();
    // Hand button `index` of handButtons.
    void OnHandClicked(std::size_t index);
    // Shows the mobile hint and moves the focus to the mobile field.
    void OnPhoneNoEnableClicked();
    // Hides the mobile hint and moves the focus to the age field.
    void OnAgeTextClicked();
    // Checks the entries and raises the record, or shows the first failing check's message.
    void OnContinueClicked();
    // Shows an answer's message for a while and resets the buttons.
    void ShowResponse(const std::string& message);

    // Points a copy at its own children.
    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void chooseStyle(std::string chosen, engine::Button* button, engine::GameObject* image, engine::GameObject* panel,
                     PlayerProfileInfoAnimator* animator);
    void focusField(engine::Button* button, engine::InputField* field);
    engine::Routine showMessage(std::string message, bool resetStyles);

    std::vector<std::pair<engine::Button*, engine::ListenerId>> hooks_;
};

}  // namespace com::tarnwickgames::login
