/*
 * Edits one point in time, held in seconds, on behalf of a text field. Open takes the field's time
 * or falls back to the clock, the step buttons move the value and redraw it, and OK writes it
 * back. Cancel only hides the picker, so the field keeps its text. Open has to come before OK,
 * since it sets both the target field and the starting value.
 */
#include "tournaments/DateTimePicker.h"

#include "engine/GameObject.h"
#include "tournaments/CreateTournamentView.h"

namespace com::tarnwickgames::tournaments::v2 {

namespace {
constexpr long kDay = 86400;
}  // namespace

void DateTimePicker::onEnable() {
    hooks_.hook(m_dayDown, [this] { step(-kDay); });
    hooks_.hook(m_dayUp, [this] { step(kDay); });
    hooks_.hook(m_hourDown, [this] { step(-3600); });
    hooks_.hook(m_hourUp, [this] { step(3600); });
    hooks_.hook(m_minuteDown, [this] { step(-300); });
    hooks_.hook(m_minuteUp, [this] { step(300); });
    hooks_.hook(m_okButton, [this] { onOk(); });
    hooks_.hook(m_cancelButton, [this] { Close(); });
}

void DateTimePicker::onDisable() { hooks_.clear(); }

void DateTimePicker::Open(engine::InputField& field) {
    field_ = &field;
    const auto shown = readShownTime(field.text());
    value_ = shown ? *shown : clock() + 5 * 60;
    gameObject().setActive(true);
    draw();
}

void DateTimePicker::Close() { gameObject().setActive(false); }

bool DateTimePicker::isOpen() const { return gameObject().activeSelf(); }

void DateTimePicker::step(long seconds) {
    if (seconds % kDay == 0) {
        std::tm local{};
        localtime_r(&value_, &local);
        // The day may leave the month's range here: the 31st plus one gives 32, which mktime turns
        // into the 1st of the next month.
        local.tm_mday += static_cast<int>(seconds / kDay);
        local.tm_isdst = -1;
        const std::time_t moved = std::mktime(&local);
        if (moved != static_cast<std::time_t>(-1)) value_ = moved;
    } else {
        value_ += seconds;
    }
    draw();
}

void DateTimePicker::onOk() {
    if (field_) field_->setText(shownTime(value_));
    Close();
}

void DateTimePicker::draw() {
    if (m_valueText) m_valueText->setText(shownTime(value_));
}

}  // namespace com::tarnwickgames::tournaments::v2
