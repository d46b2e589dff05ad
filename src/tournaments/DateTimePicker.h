#pragma once
// The create form's date and time picker: steps a local time by day, hour and five minutes with
// buttons, shows it as the form writes times ("2019-03-02 12:35"), and on OK writes it into the field
// it was opened for. Nothing is typed, so the field always gets the form it expects.

#include <ctime>
#include <functional>

#include "common/ButtonHooks.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::tournaments::v2 {

class DateTimePicker : public engine::Behaviour {
public:
    DateTimePicker() = default;
    DateTimePicker(const DateTimePicker&) = delete;

    engine::Ref<engine::Text> m_valueText;
    engine::Ref<engine::Button> m_dayDown, m_dayUp, m_hourDown, m_hourUp, m_minuteDown, m_minuteUp, m_okButton,
        m_cancelButton;
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    // Shows the picker on the time in `field` (on five minutes from now when the field holds none).
    void Open(engine::InputField& field);
    void Close();
    bool isOpen() const;
    std::time_t value() const { return value_; }

    // Moves the shown time by `seconds` (whole days step the calendar, so a clock change keeps the hour).
    void step(long seconds);
    void onOk();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void draw();

    engine::Ref<engine::InputField> field_;
    std::time_t value_ = 0;
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::tournaments::v2
