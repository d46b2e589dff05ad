/*
 * Holds a label's string, font size and alignment as plain values; the setters only store them,
 * with no range check and no notification.
 */
#pragma once
// A text label.

#include <string>

#include "engine/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    const std::string& text() const { return text_; }
    // Taken by value and moved in, so a temporary string is not copied.
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { alignment_ = a; }

private:
    std::string text_;
    int fontSize_ = 32;
    Alignment alignment_ = Alignment::Center;
};

}  // namespace engine
