#pragma once
// A one-line text entry. Selecting it (a press, or select()) focuses it; typed text is
// checked character by character against its content type and cut at the character limit
// (counted in characters, not bytes). onValueChanged follows every change; losing focus, or
// Enter, ends the edit and raises onEndEdit with the text. Password and Pin show '*'. Enter then
// presses the field's submit button, when it has one; Tab (and Enter without one) moves the focus
// to the next field of its form. While focused, a caret follows the shown text, the placeholder
// gives way to it and the focus mark shows.

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

namespace engine {

class Button;
class GameObject;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin
    };

    const std::string& text() const { return text_; }
    // Replaces the text (checked and cut like typing); raises onValueChanged when it changed.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType t) { contentType_ = t; }
    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    // The label that shows the text, and the placeholder shown while it is empty.
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);
    // The button Enter presses (the form's own: Login, Register), or none.
    Button* submitButton() const { return submitButton_.get(); }
    void setSubmitButton(Button* b) { submitButton_ = b; }
    // Shown while the field has the focus (a mark under it), or none.
    void setFocusMark(GameObject* mark);
    // Follows the shown text while the field has the focus.
    static constexpr std::string_view kCaret = "|";

    bool isFocused() const { return focused_; }
    // Types at the end of the text, as the keyboard does (only while focused).
    void appendText(std::string_view typed);
    // Removes the last character (only while focused).
    void backspace();
    // Ends the edit: unfocuses and raises onEndEdit.
    void deactivate();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void onPointerClick(PointerEventData& event) override;
    void onSelect() override;
    void onDeselect() override;
    void remapReferences(const ReferenceMap& map) override;

protected:
    void onDisable() override;

private:
    std::string filtered(std::string_view base, std::string_view typed) const;
    void change(std::string next, bool notify);
    void show();
    void setFocused(bool focused);

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Button> submitButton_;
    Ref<GameObject> focusMark_;
};

}  // namespace engine
