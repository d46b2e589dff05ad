// Widgets driven through the pointer as a player would, and their state rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Dropdown.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

using namespace engine;

namespace {

// Builds widgets under one canvas and works them through the input queue: a pointer or key event
// is put in, a step of the runtime delivers it, and the widget's state and listeners are then
// checked. Much of the set-up goes through a helper that gives the widget an image and a fixed
// size, and through a tap helper that aims at its centre and runs one frame. Events queued for the
// same frame are handled in the order they were put in, which the text tests rely on.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() { canvas.addComponent<Canvas>(); }

    // A widget with a hittable image, centred at `centre` (canvas pixels from the centre).
    template <class W>
    W& make(const char* name, Vec2 offset = {}) {
        GameObject& o = canvas.addUiChild(name);
        o.rectTransform()->setSizeDelta({200.f, 80.f});
        o.rectTransform()->setAnchoredPosition(offset);
        o.addComponent<Image>();
        return o.addComponent<W>();
    }
    void tap(Component& c) {
        runtime.input().tap(c.gameObject().rectTransform()->worldRect().center());
        runtime.step(0.016f);
    }

    Runtime runtime;
    GameObject& canvas = GameObject::create("Canvas");
};

TEST_F(WidgetTest, AButtonClicksOnlyWhileInteractable) {
    auto& button = make<Button>("Play");
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    tap(button);
    EXPECT_EQ(clicks, 1);
    // Three ways to block a click, each undone before the next so that it is tested alone: the
    // button's own flag, a group on the canvas above it, and an inactive object.
    button.setInteractable(false);
    tap(button);
    EXPECT_EQ(clicks, 1);
    button.setInteractable(true);
    auto& group = canvas.addComponent<CanvasGroup>();
    group.setInteractable(false);
    tap(button);
    EXPECT_EQ(clicks, 1);
    group.setInteractable(true);
    button.gameObject().setActive(false);
    tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AToggleFlipsAndShowsItsCheckMark) {
    auto& toggle = make<Toggle>("Sound");
    auto& check = toggle.gameObject().addUiChild("Check").addComponent<Image>();
    toggle.setGraphic(&check);
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(check.enabled());
    tap(toggle);
    tap(toggle);
    // The silent setter adds no third entry but still updates the check mark.
    toggle.setIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check.enabled());
}

TEST_F(WidgetTest, ASliderTakesItsValueFromThePointerAndClamps) {
    auto& slider = make<Slider>("Volume");
    auto& fill = slider.gameObject().addUiChild("Fill");
    slider.setFillRect(fill.rectTransform());
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    const Rect r = slider.gameObject().rectTransform()->worldRect();
    // A quarter of the way along gives 0.25 in the range 0 to 1; the fill's right anchor follows
    // the value.
    runtime.input().tap(r.x + r.width * 0.25f, r.center().y);
    runtime.step(0.016f);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_FLOAT_EQ(fill.rectTransform()->anchorMax().x, 0.25f);
    slider.setValue(7.f);
    EXPECT_FLOAT_EQ(slider.value(), 1.f);
    // Value 1 fits the new range and is whole, so neither setter reports; the three reports are
    // 0.25, 1 and 4 (3.6 rounded).
    slider.setRange(0.f, 10.f);
    slider.setWholeNumbers(true);
    slider.setValue(3.6f);
    EXPECT_FLOAT_EQ(slider.value(), 4.f);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(WidgetTest, AnInputFieldFiltersTypedTextAndEndsItsEdit) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* result;
    };
    // A limit of 0 means none. It counts characters, not bytes: 3 keeps three two-byte sequences.
    // Rejected characters do not use it up, as 12a345 with 4 gives 1234. A minus is kept only in
    // front, and only the first point or @ survives. Names lose digits and leading spaces, runs of
    // spaces shrink to one, and words get a capital.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "hello world", "hello world"},
        {InputField::ContentType::Standard, 5, "hello world", "hello"},
        {InputField::ContentType::Standard, 3, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 12!", "abc12"},
        {InputField::ContentType::EmailAddress, 0, "me@x@y.com ", "me@xy.com"},
        {InputField::ContentType::Pin, 4, "12a345", "1234"},
        {InputField::ContentType::Name, 0, "  john  smith1", "John Smith"},
    };
    for (const Case& c : cases) {
        auto& field = make<InputField>("Field");
        field.setContentType(c.type);
        field.setCharacterLimit(c.limit);
        tap(field);
        ASSERT_TRUE(field.isFocused());
        runtime.input().typeText(c.typed);
        runtime.step(0.016f);
        EXPECT_EQ(field.text(), c.result) << c.typed;
        // Removed at once, so the next case's field, made at the same place, is the one the tap
        // reaches.
        field.gameObject().destroyImmediate();
    }
}

TEST_F(WidgetTest, AnInputFieldReportsChangesMasksPasswordsAndEndsOnEnterOrLeaving) {
    auto& field = make<InputField>("Password");
    auto& label = field.gameObject().addUiChild("Text").addComponent<Text>();
    auto& placeholder = field.gameObject().addUiChild("Hint").addComponent<Text>();
    field.setTextComponent(&label);
    field.setPlaceholder(&placeholder);
    field.setContentType(InputField::ContentType::Password);
    std::vector<std::string> changes, ends;
    field.onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });

    // Typed with no field focused, the text is lost; it is not kept for a later focus.
    runtime.input().typeText("ignored while not focused");
    runtime.step(0.016f);
    EXPECT_TRUE(field.text().empty());
    EXPECT_TRUE(placeholder.enabled());
    tap(field);
    // These events are handled in one step, in order: the typed run counts as one change,
    // Backspace as another, and Enter ends the edit.
    runtime.input().typeText("abc");
    runtime.input().keyDown(Key::Backspace);
    runtime.input().keyUp(Key::Backspace);
    runtime.input().keyDown(Key::Enter);
    runtime.step(0.016f);
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(label.text(), "**");
    EXPECT_FALSE(placeholder.enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "ab"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));

    tap(field);
    runtime.input().tap(10.f, 10.f);  // a press elsewhere ends the edit
    runtime.step(0.016f);
    EXPECT_FALSE(field.isFocused());
    // Ending an edit that changed nothing is reported too.
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(runtime.eventSystem().currentSelected(), nullptr);
}

// A form as a person types into it: the focused field shows a caret and its mark, Tab walks the form's
// shown fields in order and wraps, Enter moves on, and on the last field Enter presses the form's button.
TEST_F(WidgetTest, TabWalksAFormsFieldsAndEnterSendsIt) {
    GameObject& form = canvas.addUiChild("Form");
    form.rectTransform()->setSizeDelta({700.f, 900.f});
    std::vector<InputField*> fields;
    std::vector<Text*> labels;
    std::vector<GameObject*> marks;
    // Made from top to bottom at y 200, 100 and 0, the order in which Tab is expected to go.
    for (int i = 0; i < 3; ++i) {
        GameObject& o = form.addUiChild("Field" + std::to_string(i));
        o.rectTransform()->setSizeDelta({400.f, 80.f});
        o.rectTransform()->setAnchoredPosition({0.f, 200.f - 100.f * static_cast<float>(i)});
        o.addComponent<Image>();
        auto& field = o.addComponent<InputField>();
        labels.push_back(&o.addUiChild("Text").addComponent<Text>());
        field.setTextComponent(labels.back());
        marks.push_back(&o.addUiChild("FocusMark"));
        field.setFocusMark(marks.back());
        fields.push_back(&field);
    }
    auto& hint = fields[0]->gameObject().addUiChild("Hint").addComponent<Text>();
    fields[0]->setPlaceholder(&hint);
    // Inactive and made after the three fields, so Tab from the last one would stop here if hidden
    // fields were counted.
    GameObject& hidden = form.addUiChild("HiddenField");
    hidden.addComponent<InputField>();
    hidden.setActive(false);
    GameObject& sendObject = form.addUiChild("Send");
    auto& send = sendObject.addComponent<Button>();
    int sent = 0;
    send.onClick.addListener([&] { ++sent; });
    fields[2]->setSubmitButton(&send);
    const auto key = [&](Key k) {
        runtime.input().keyDown(k);
        runtime.input().keyUp(k);
        runtime.step(0.016f);
    };
    // Gives the index of the focused field, -1 for none and 99 when more than one has the focus;
    // it also checks that a mark is shown on just the focused field.
    const auto focused = [&] {
        int at = -1;
        for (int i = 0; i < 3; ++i) {
            if (fields[static_cast<std::size_t>(i)]->isFocused()) at = at == -1 ? i : 99;
            EXPECT_EQ(marks[static_cast<std::size_t>(i)]->activeSelf(), fields[static_cast<std::size_t>(i)]->isFocused());
        }
        return at;
    };

    EXPECT_TRUE(hint.enabled());
    EXPECT_FALSE(marks[0]->activeSelf());
    tap(*fields[0]);
    EXPECT_EQ(focused(), 0);
    EXPECT_EQ(labels[0]->text(), "|") << "the caret shows where typing goes";
    EXPECT_FALSE(hint.enabled()) << "the hint gives way to the caret";
    runtime.input().typeText("ann");
    runtime.step(0.016f);
    // The caret belongs to the label alone and leaves it when the focus moves on.
    EXPECT_EQ(labels[0]->text(), "ann|");
    EXPECT_EQ(fields[0]->text(), "ann");

    key(Key::Tab);
    EXPECT_EQ(focused(), 1);
    EXPECT_EQ(labels[0]->text(), "ann");
    // The typed text and the Enter are delivered in the same step, text first, so pw reaches field
    // 1 before the focus leaves it.
    runtime.input().typeText("pw");
    key(Key::Enter);  // no button of its own: on to the next field
    EXPECT_EQ(focused(), 2);
    EXPECT_EQ(fields[1]->text(), "pw");
    key(Key::Tab);
    EXPECT_EQ(focused(), 0) << "Tab wraps past the hidden field";
    // From 0 through 1 to 2: Tab onto the last field does not press the button.
    key(Key::Tab);
    key(Key::Tab);
    EXPECT_EQ(sent, 0);
    key(Key::Enter);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(focused(), -1);
}

TEST_F(WidgetTest, ADropdownShowsItsChoice) {
    auto& dropdown = make<Dropdown>("Type");
    auto& caption = dropdown.gameObject().addUiChild("Caption").addComponent<Text>();
    dropdown.setCaptionText(&caption);
    dropdown.addOptions({"Email", "Sms", "None"});
    std::vector<int> seen;
    dropdown.onValueChanged.addListener([&](int v) { seen.push_back(v); });
    EXPECT_EQ(caption.text(), "Email");
    tap(dropdown);
    EXPECT_TRUE(dropdown.isExpanded());
    // choose() reports once and closes the list; 9 is then clamped to 2, the last index, which is
    // no change and gives no second report.
    dropdown.choose(2);
    EXPECT_FALSE(dropdown.isExpanded());
    dropdown.setValue(9);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption.text(), "None");
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(WidgetTest, ACopiedButtonHasNoListenersOfTheOriginal) {
    auto& button = make<Button>("Template");
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    GameObject& copy = GameObject::instantiate(button.gameObject(), &canvas);
    // Moved clear of the template, so the tap can only reach the copy.
    copy.rectTransform()->setAnchoredPosition({0.f, 300.f});
    tap(*copy.getComponent<Button>());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
