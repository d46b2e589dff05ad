#pragma once
// Small builders of the shell's widgets on the 720 x 1280 reference canvas, so that every module
// lays out its overlays, popups and buttons the same way.
//
//   auto& canvas = shellui::canvasRoot("SplashCanvas", &bootstrap, 100);
//   auto& body = shellui::panel(canvas, "Body", {0.f, 0.f}, {1.f, 1.f}, shellui::kBackdrop);
//   shellui::label(body, "Title", "Stumpwell", 56, {0.f, 300.f}, {600.f, 80.f});
//   auto& retry = shellui::button(body, "RetryButton", "Retry", {0.f, -200.f}, {280.f, 90.f});

#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace com::tarnwickgames::common::shellui {

// An overlay that dims what lies under it (splash, offline and session popups).
inline constexpr engine::Color kBackdrop{0.05f, 0.08f, 0.12f, 0.92f};
// A full screen's own background: opaque, so the hub under it never shows through.
inline constexpr engine::Color kScreen{0.05f, 0.08f, 0.12f, 1.f};
inline constexpr engine::Color kHeaderBar{0.1f, 0.16f, 0.24f, 1.f};
inline constexpr engine::Color kPopup{0.14f, 0.18f, 0.24f, 1.f};
inline constexpr engine::Color kButton{0.16f, 0.52f, 0.28f, 1.f};
// The one first action of a screen (the hub's Play).
inline constexpr engine::Color kPrimaryButton{0.93f, 0.58f, 0.12f, 1.f};
inline constexpr engine::Color kTextColour{1.f, 1.f, 1.f, 1.f};
inline constexpr int kCaptionSize = 34;
inline constexpr int kSmallestCaption = 18;

// A root canvas object covering the screen, under `parent` (or at the scene root).
engine::GameObject& canvasRoot(const std::string& name, engine::GameObject* parent, int sortingOrder);
// A UI child covering its parent exactly (corner anchors, no offsets), without a background: the
// holder of a view or of a group of widgets.
engine::GameObject& stretchToParent(engine::GameObject& parent, const std::string& name);
// A UI child stretched between the anchors, with a background image of `colour`.
engine::GameObject& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                          engine::Vec2 anchorMax, engine::Color colour);
// A full screen under `canvas`: the holder `name` and its "Body" backdrop. The holder stays active so
// that its view hears the screen signal, and never takes the pointer; only the body, which the view
// shows and hides, does.
struct ScreenLayers {
    engine::GameObject& holder;
    engine::GameObject& body;
};
ScreenLayers screenLayers(engine::GameObject& canvas, const std::string& name);
// A centred box of `size` at `position` from the parent's centre, with a background image.
engine::GameObject& box(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                        engine::Vec2 size, engine::Color colour);
// A text label centred at `position`.
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Vec2 position, engine::Vec2 size);
// A button with a background image and a caption child named "Text", its size the largest up to
// `captionSize` at which the caption fits inside the button's padding.
engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& caption,
                       engine::Vec2 position, engine::Vec2 size, int captionSize = kCaptionSize);
// The same in the colour of a screen's first action.
engine::Button& primaryButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                              engine::Vec2 position, engine::Vec2 size, int captionSize);
// The room a button's caption has.
engine::Vec2 captionBox(engine::Vec2 buttonSize);
// Sets a label's text at the largest size from `largest` down to `smallest` that fits the label's rectangle.
void setFittingText(engine::Text& label, const std::string& text, int largest, int smallest = kSmallestCaption);
// A screen's top bar on `body`: the bar, the "HomeButton" at its left and the "Title" beside it, each
// within the bar and the title's size fitting its room.
struct ScreenHeader {
    engine::Button& home;
    engine::Text& title;
};
ScreenHeader screenHeader(engine::GameObject& body, const std::string& title, const std::string& homeCaption = "Back");
// A horizontal slider with a fill image child named "Fill".
engine::Slider& slider(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                       engine::Vec2 size);
// A light input field with a "Text" child, a grey "Placeholder" hint and a "FocusMark" shown while it has
// the focus; `secret` hides what is typed.
engine::InputField& inputField(engine::GameObject& parent, const std::string& name, const std::string& hint,
                               engine::Vec2 position, engine::Vec2 size, int fontSize, bool secret = false);

}  // namespace com::tarnwickgames::common::shellui
