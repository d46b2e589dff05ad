/*
 * Holds the one-line entry's text and keeps its label, placeholder and focus mark in step with it.
 * New text, whether typed or set, goes through filtered(), which drops what the content type or
 * limit refuses, and then through change(), which stores it, redraws by show() and notifies. Focus
 * changes pass through setFocused(); typing and backspace() work only while it is on and the field
 * isn't read-only. Losing the selection or being disabled ends in deactivate(), which reports the
 * final text.
 */
#include "engine/InputField.h"

#include <cctype>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

namespace engine {
namespace {

// Splits UTF-8 text into characters; a broken sequence counts as one character per byte.
std::vector<std::string_view> characters(std::string_view text) {
    // The views point into `text`, so the caller must keep that text alive and unchanged while
    // using them.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so "é" (C3 A9) takes two
        // bytes. A stray continuation byte falls through to 1.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
        // A sequence cut off by the end of the text counts as one byte, which also keeps the loop
        // below within bounds.
        if (i + n > text.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
                n = 1;
                break;
            }
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Returns `base` plus the accepted characters of `typed`. `base` is not checked again, but its
// characters count toward the limit: with limit 3, "ab" plus "éx" gives "abé".
std::string InputField::filtered(std::string_view base, std::string_view typed) const {
    std::string out(base);
    std::size_t count = characters(out).size();
    for (std::string_view ch : characters(typed)) {
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
        const char c = ch[0];
        const bool ascii = ch.size() == 1;
        if (ascii && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) continue;  // one line, no control codes
        bool accept = true;
        std::string put(ch);
        switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password: break;
        case ContentType::Pin: accept = ascii && isDigit(c); break;
        case ContentType::IntegerNumber:
            accept = ascii && (isDigit(c) || (c == '-' && out.empty()));
            break;
        case ContentType::DecimalNumber:
            // The tests look at what has been accepted so far, not at `typed`: "1.2.3" becomes
            // "1.23", and "-1-2" becomes "-12".
            accept = ascii && (isDigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos));
            break;
        case ContentType::Alphanumeric: accept = ascii && (isDigit(c) || isAsciiLetter(c)); break;
        case ContentType::Name: {
            // Capitals start words and repeated spaces or apostrophes are dropped: "anna  o'neil"
            // becomes "Anna O'neil". An apostrophe does not start a word, and non-ASCII characters
            // pass unchanged.
            const bool wordStart = out.empty() || out.back() == ' ';
            if (!ascii) break;
            if (c == ' ') accept = !out.empty() && out.back() != ' ';
            else if (c == '\'') accept = !out.empty() && out.back() != '\'';
            else if (isAsciiLetter(c)) put = std::string(1, wordStart ? static_cast<char>(std::toupper(c)) : c);
            else accept = false;
            break;
        }
        case ContentType::EmailAddress: {
            static const std::string_view extra = "!#$%&'*+-/=?^_`{|}~.";
            accept = ascii && (isDigit(c) || isAsciiLetter(c) || extra.find(c) != std::string_view::npos ||
                               (c == '@' && out.find('@') == std::string::npos));
            break;
        }
        }
        if (!accept) continue;
        out += put;
        ++count;
    }
    return out;
}

void InputField::change(std::string next, bool notify) {
    // Equal text stops here, so a listener that sets the same text again causes no endless round
    // of notifications.
    if (next == text_) return;
    text_ = std::move(next);
    // The label is updated before listeners run, so they find it matching the text.
    show();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::setText(std::string_view text) { change(filtered({}, text), true); }

void InputField::setTextWithoutNotify(std::string_view text) { change(filtered({}, text), false); }

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Filters the whole text again, so a lower limit shortens it at once and the current content
    // type is applied too.
    change(filtered({}, text_), true);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    show();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    show();
}

void InputField::show() {
    if (Text* label = textComponent_.get()) {
        const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        // One star per character, not per byte. The caret is added to this copy only and never
        // enters text_.
        std::string shown = masked ? std::string(characters(text_).size(), '*') : text_;
        // The caret: where typing goes, while the field has the focus.
        if (focused_) shown += kCaret;
        label->setText(std::move(shown));
    }
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty() && !focused_);
    if (GameObject* mark = focusMark_.get()) mark->setActive(focused_);
}

void InputField::setFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    show();
}

void InputField::setFocusMark(GameObject* mark) {
    focusMark_ = mark;
    show();
}

void InputField::appendText(std::string_view typed) {
    if (!focused_ || readOnly_) return;
    change(filtered(text_, typed), true);
}

void InputField::backspace() {
    if (!focused_ || readOnly_ || text_.empty()) return;
    // The views refer to text_, which stays untouched until change(); the check above ensures
    // there is a last character. Removing its full byte length keeps the UTF-8 intact.
    auto chars = characters(text_);
    std::string next = text_.substr(0, text_.size() - chars.back().size());
    change(std::move(next), true);
}

void InputField::deactivate() {
    if (!focused_) return;
    // Focus is cleared first, so a listener that calls deactivate() again returns at once and
    // onEndEdit is raised once per edit.
    setFocused(false);
    onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData&) {
    if (isInteractable() && !focused_) {
        select();
        // deactivate() does not deselect, so a field may still be selected without focus; this
        // call restores the focus whatever select() does. If onSelect() has already run, it
        // changes nothing.
        setFocused(true);
    }
}

void InputField::onSelect() {
    if (isInteractable()) setFocused(true);
}

void InputField::onDeselect() { deactivate(); }

void InputField::onDisable() { deactivate(); }

void InputField::remapReferences(const ReferenceMap& map) {
    Selectable::remapReferences(map);
    // Each Ref member of this class must pass through the map; a new one left out would keep its
    // old target.
    textComponent_ = map(textComponent_);
    placeholder_ = map(placeholder_);
    submitButton_ = map(submitButton_);
    focusMark_ = map(focusMark_);
}

}  // namespace engine
