#pragma once
// The create form's time buttons: each places the date picker beside its field and opens it there.

#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "tournaments/DateTimePicker.h"

namespace com::tarnwickgames::tournaments::v2 {

class TournmentCreationView final : public common::UIView {
public:
    TournmentCreationView() = default;
    TournmentCreationView(const TournmentCreationView&) = delete;

    // Where the picker's centre stands for each field, in the 720 x 1280 design space from its bottom-left
    // corner, so the place holds in a window of any size.
    static constexpr engine::Vec3 kStartPickerAt{285.f, 470.f, 0.f};
    static constexpr engine::Vec3 kEndPickerAt{285.f, 420.f, 0.f};
    static constexpr engine::Vec2 kDesignSize{720.f, 1280.f};

    engine::Ref<engine::Button> m_startTimeButton, m_endTimeButton;
    engine::Ref<engine::GameObject> m_starttimeCalender;  // the picker's object
    engine::Ref<DateTimePicker> m_picker;
    engine::Ref<engine::InputField> m_startTimeField, m_endTimeField;

    void OnStartTimeClicked();
    void OnEndTimeClicked();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void openFor(const engine::Ref<engine::InputField>& field, engine::Vec3 at);

    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::tournaments::v2
