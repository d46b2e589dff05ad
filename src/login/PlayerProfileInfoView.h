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
    engine::GameObject* SelectionBatsmanpanel = nullptr;
    engine::GameObject* SelectionBowlerpanel = nullptr;
    engine::GameObject* SelectionAllrounderpanel = nullptr;
    // Hand buttons: batsman panel (right, left), bowler panel (right, left), all-rounder panel
    // (batting right, left, bowling right, left), and their selection marks.
    std::array<engine::Button*, 8> handButtons{};
    std::array<engine::GameObject*, 8> handMarks{};
    engine::Button* continueButton = nullptr;
    engine::GameObject* profileresponseBox = nullptr;
    engine::Text* profileresponseText = nullptr;

    // Makes onProfileClickSignal and sets the style buttons to their resting scale.
    void Initialize();
    // Style choices ("batting", "bowling", "allRounder").
    void OnBatsmanClicked();
    void OnBowlerClicked();
    void OnAllRounderClicked();
    // Hand button `index` of handButtons.
    void OnHandClicked(std::size_t index);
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
    void chooseStyle(std::string chosen, engine::Button* button, engine::GameObject* panel);
    engine::Routine showMessage(std::string message, bool resetStyles);

    std::vector<std::pair<engine::Button*, engine::ListenerId>> hooks_;
};

}  // namespace com::tarnwickgames::login
