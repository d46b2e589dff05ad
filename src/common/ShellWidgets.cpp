/*
 * Builds the shell's screens in code from a few small widgets. Two layout helpers do the
 * positioning: stretch() ties a rectangle to fractions of its parent, place() gives it a fixed
 * size around the parent's centre. Larger widgets are composed from smaller ones, such as a button
 * from a box and a label. Texts with limited room get their font size from TextMeasure before they
 * are shown.
 */
#include "common/ShellWidgets.h"

#include <algorithm>

#include "common/TextMeasure.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/InputField.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace com::tarnwickgames::common::shellui {
namespace {

// With no size delta and no offset the rectangle is exactly the anchor area: anchors (0, 0.5) to
// (1, 1) cover the parent's upper half at any parent size.
void stretch(engine::RectTransform& rect, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot({0.5f, 0.5f});
    rect.setAnchoredPosition({0.f, 0.f});
    rect.setSizeDelta({0.f, 0.f});
}

// Both anchors sit at the parent's centre, so position is the offset from there to the widget's
// own centre, and size is absolute.
void place(engine::RectTransform& rect, engine::Vec2 position, engine::Vec2 size) {
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
}

// One line when the caption fits one at three quarters of its size or more; else wrapped.
int captionFontSize(const std::string& caption, int largest, engine::Vec2 room) {
    // Integer arithmetic rounds down: a largest size of 30 gives 22, so 30 down to 22 are tried on
    // one line, provided kSmallestCaption is not above 22.
    const int oneLineSmallest = std::max(kSmallestCaption, largest * 3 / 4);
    for (int size = largest; size >= oneLineSmallest; --size) {
        if (TextMeasure::fitsOneLine(caption, size, room)) return size;
    }
    // Also reached directly when largest is below kSmallestCaption, since the loop then has no
    // size to try.
    return TextMeasure::fittingSize(caption, largest, kSmallestCaption, room);
}

}  // namespace

engine::GameObject& canvasRoot(const std::string& name, engine::GameObject* parent, int sortingOrder) {
    engine::GameObject& object = engine::GameObject::createUi(name, parent);
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setSortingOrder(sortingOrder);
    return object;
}

// Adds no image, so the child is a pure container that draws nothing itself.
engine::GameObject& stretchToParent(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.addUiChild(name);
    if (auto* rect = object.rectTransform()) {
        rect->setAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->setOffsetMin({0.f, 0.f});
        rect->setOffsetMax({0.f, 0.f});
    }
    return object;
}

engine::GameObject& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                          engine::Vec2 anchorMax, engine::Color colour) {
    engine::GameObject& object = parent.addUiChild(name);
    // The rectangle is used without a null check, which relies on addUiChild giving each child
    // one.
    stretch(*object.rectTransform(), anchorMin, anchorMax);
    object.addComponent<engine::Image>().setColor(colour);
    return object;
}

ScreenLayers screenLayers(engine::GameObject& canvas, const std::string& name) {
    engine::GameObject& holder = panel(canvas, name, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f, 0.f, 0.f});
    // The holder fills the canvas, so even though transparent it would catch presses if it stayed
    // a raycast target.
    holder.getComponent<engine::Image>()->setRaycastTarget(false);
    return {holder, panel(holder, "Body", {0.f, 0.f}, {1.f, 1.f}, kScreen)};
}

engine::GameObject& box(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                        engine::Vec2 size, engine::Color colour) {
    engine::GameObject& object = parent.addUiChild(name);
    place(*object.rectTransform(), position, size);
    object.addComponent<engine::Image>().setColor(colour);
    return object;
}

engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = parent.addUiChild(name);
    place(*object.rectTransform(), position, size);
    auto& label = object.addComponent<engine::Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(kTextColour);
    // A label often lies on top of a button or a field; presses must go through it to the widget
    // below.
    label.setRaycastTarget(false);
    return label;
}

// Leaves 8 units free at the left and right and 4 at the top and bottom: 170 by 70 gives 154 by
// 62. The lower bound of 1 keeps the room positive for tiny buttons.
engine::Vec2 captionBox(engine::Vec2 buttonSize) {
    return {std::max(1.f, buttonSize.x - 16.f), std::max(1.f, buttonSize.y - 8.f)};
}

engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& caption,
                       engine::Vec2 position, engine::Vec2 size, int captionSize) {
    engine::GameObject& object = box(parent, name, position, size, kButton);
    auto& pressable = object.addComponent<engine::Button>();
    // The same room is used to measure the caption and to size its label, so the chosen font size
    // fits what is drawn.
    const engine::Vec2 room = captionBox(size);
    label(object, "Text", caption, captionFontSize(caption, captionSize, room), {0.f, 0.f}, room);
    return pressable;
}

engine::Button& primaryButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                              engine::Vec2 position, engine::Vec2 size, int captionSize) {
    engine::Button& made = button(parent, name, caption, position, size, captionSize);
    // button() builds on box(), which adds the image, so the lookup finds one.
    made.gameObject().getComponent<engine::Image>()->setColor(kPrimaryButton);
    return made;
}

// Fits the text to the label's rectangle as it is now, so the label must have its final size
// before this call. A later resize needs another call.
void setFittingText(engine::Text& label, const std::string& text, int largest, int smallest) {
    const engine::RectTransform* rect = label.gameObject().rectTransform();
    const engine::Vec2 room = rect != nullptr ? rect->rect().size() : engine::Vec2{0.f, 0.f};
    label.setText(text);
    // The smaller bound is capped so that the range is never reversed: largest 20 with smallest 24
    // searches only size 20.
    label.setFontSize(TextMeasure::fittingSize(text, largest, std::min(largest, smallest), room));
}

// Positions are measured from the centre of a body taken to be 720 wide with its top edge at 640.
// On a body of another size the header would not meet the edges.
ScreenHeader screenHeader(engine::GameObject& body, const std::string& title, const std::string& homeCaption) {
    constexpr float kBarHeight = 120.f;
    // Centre of the bar: 640 - 60 = 580, so the bar spans 520 to 640.
    constexpr float kTop = 640.f - kBarHeight / 2.f;
    box(body, "HeaderBar", {0.f, kTop}, {720.f, kBarHeight}, kHeaderBar)
        .getComponent<engine::Image>()->setRaycastTarget(false);
    // Its foot 90 below the top edge, where a sliding notification banner's top edge stops.
    engine::Button& home = button(body, "HomeButton", homeCaption, {-265.f, 640.f - 55.f}, {170.f, 70.f});
    // Centred at x = 80, this room spans -160 to 320. The home button spans -350 to -180, which
    // leaves a gap of 20 between them.
    const engine::Vec2 room{480.f, 80.f};
    engine::Text& heading =
        label(body, "Title", title, TextMeasure::fittingSize(title, 48, 26, room), {80.f, kTop}, room);
    return {home, heading};
}

engine::Slider& slider(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                       engine::Vec2 size) {
    engine::GameObject& object = box(parent, name, position, size, {0.2f, 0.2f, 0.2f, 1.f});
    // Made before the slider because setFillRect needs its rectangle. It starts out covering the
    // whole track.
    engine::GameObject& fill = panel(object, "Fill", {0.f, 0.f}, {1.f, 1.f}, kButton);
    auto& bar = object.addComponent<engine::Slider>();
    bar.setFillRect(fill.rectTransform());
    return bar;
}

engine::InputField& inputField(engine::GameObject& parent, const std::string& name, const std::string& hint,
                               engine::Vec2 position, engine::Vec2 size, int fontSize, bool secret) {
    engine::GameObject& object = box(parent, name, position, size, {0.93f, 0.94f, 0.96f, 1.f});
    auto& field = object.addComponent<engine::InputField>();
    // Margins of 15 at the sides and 7 above and below: a 300 by 60 field leaves 270 by 46. There
    // is no lower bound as in captionBox, so size must exceed 30 by 14.
    const engine::Vec2 inner{size.x - 30.f, size.y - 14.f};
    engine::Text& text = label(object, "Text", "", fontSize, {0.f, 0.f}, inner);
    text.setColor({0.08f, 0.08f, 0.1f, 1.f});
    // Shares the text's box and font size, so the hint stands where the typed text will appear.
    engine::Text& placeholder = label(object, "Placeholder", hint, fontSize, {0.f, 0.f}, inner);
    placeholder.setColor({0.45f, 0.47f, 0.5f, 1.f});
    field.setTextComponent(&text);
    field.setPlaceholder(&placeholder);
    // The focus mark: a bar along the field's foot while it takes the typing.
    engine::GameObject& mark = box(object, "FocusMark", {0.f, -size.y / 2.f + 4.f}, {size.x - 8.f, 5.f}, kPrimaryButton);
    // The mark lies over the field, so it must let presses through. In a field 60 high its centre
    // is at -26 and it spans -28.5 to -23.5, just inside the foot at -30.
    mark.getComponent<engine::Image>()->setRaycastTarget(false);
    field.setFocusMark(&mark);
    // Applies to each field made here; a caller who needs another length sets it on the returned
    // field.
    field.setCharacterLimit(64);
    if (secret) field.setContentType(engine::InputField::ContentType::Password);
    return field;
}

}  // namespace com::tarnwickgames::common::shellui
