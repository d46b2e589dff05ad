#pragma once
// Checks of a drawn widget tree as a person meets it, at the engine's screen size (the 720 x 1280
// design size unless a test changes it): widgets inside their parents and the screen, texts that fit
// their rectangles (measured as the window draws them), and widgets that take the pointer reached by
// a tap at their centre. Each check reports every offender with its path.
//
//   layoutchecks::expectLaidOut(*engine::GameObject::find("MainMenuCanvas"));
//   layoutchecks::expectReachable(runtime, *hub, {"Tutorial/TutorialImage"});

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TextMeasure.h"
#include "engine/Color.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace layoutchecks {

// `object`'s path below `root` ("" for the root itself).
inline std::string pathOf(const engine::GameObject& object, const engine::GameObject& root) {
    std::string path;
    for (const engine::GameObject* o = &object; o != nullptr && o != &root; o = o->parent()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

inline bool within(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

inline void collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) collect(object.child(i), out);
}

// Whether `object` lies in the content of a scroll view (which moves and is clipped by its viewport).
inline bool scrolled(const engine::GameObject& object) {
    for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        if (o->getComponent<engine::ScrollRect>() != nullptr) return true;
    }
    return false;
}

// Every shown widget under `root` (which counts itself): a widget with a size inside its parent's
// rectangle (holders of no size and scrolled content aside) and inside the screen, and every text within
// its own rectangle.
inline void expectLaidOut(engine::GameObject& root) {
    const engine::Screen& screen = engine::Runtime::current().screen();
    const engine::Rect design{0.f, 0.f, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    std::vector<engine::GameObject*> shown;
    collect(root, shown);
    for (engine::GameObject* object : shown) {
        const engine::RectTransform* rect = object->rectTransform();
        if (rect == nullptr) continue;
        const engine::Rect r = rect->worldRect();
        const std::string path = pathOf(*object, root);
        if (r.width <= 0.f || r.height <= 0.f) continue;
        EXPECT_TRUE(within(r, design)) << path << " leaves the screen";
        const engine::GameObject* parent = object->parent();
        const engine::RectTransform* parentRect = parent != nullptr ? parent->rectTransform() : nullptr;
        if (object != &root && parentRect != nullptr && parentRect->worldRect().width > 0.f && !scrolled(*object)) {
            EXPECT_TRUE(within(r, parentRect->worldRect())) << path << " leaves its parent";
        }
        if (const auto* text = object->getComponent<engine::Text>(); text != nullptr && text->isActiveAndEnabled()) {
            EXPECT_TRUE(com::tarnwickgames::common::TextMeasure::fits(text->text(), text->fontSize(), r.size()))
                << path << ": \"" << text->text() << "\" at " << text->fontSize() << " does not fit "
                << r.width << " x " << r.height;
        }
    }
}

// Every shown button, input field and slider under `root` that is interactable takes a tap at its centre, but those under
// `coveredOnPurpose` (paths below `root`: a popup's or banner's business while it shows).
inline void expectReachable(engine::Runtime& runtime, engine::GameObject& root,
                            const std::vector<std::string>& coveredOnPurpose = {}) {
    std::vector<engine::GameObject*> shown;
    collect(root, shown);
    for (engine::GameObject* object : shown) {
        const auto* widget = object->getComponent<engine::Selectable>();
        const bool takesPointer = widget != nullptr && widget->isInteractable() &&
                                  (object->getComponent<engine::Button>() != nullptr ||
                                   object->getComponent<engine::InputField>() != nullptr ||
                                   object->getComponent<engine::Slider>() != nullptr);
        if (!takesPointer || object->rectTransform() == nullptr) continue;
        const std::string path = pathOf(*object, root);
        const bool excused = std::any_of(coveredOnPurpose.begin(), coveredOnPurpose.end(),
                                         [&](const std::string& p) { return path.rfind(p, 0) == 0; });
        if (excused) continue;
        engine::GameObject* hit = runtime.eventSystem().raycast(object->rectTransform()->worldRect().center());
        EXPECT_TRUE(hit != nullptr && (hit == object || hit->isChildOf(*object)))
            << path << " is covered by " << (hit != nullptr ? hit->name() : std::string("nothing"));
    }
}

inline bool within(const engine::GameObject& inner, const engine::GameObject& outer) {
    return within(inner.rectTransform()->worldRect(), outer.rectTransform()->worldRect());
}

// True when the two widgets' rectangles share more than an edge.
inline bool overlap(const engine::GameObject& a, const engine::GameObject& b) {
    const engine::Rect r = a.rectTransform()->worldRect(), s = b.rectTransform()->worldRect();
    return std::min(r.xMax(), s.xMax()) > std::max(r.x, s.x) + 0.5f && std::min(r.yMax(), s.yMax()) > std::max(r.y, s.y) + 0.5f;
}

// Relative luminance, 0 (black) to 1 (white): how light a text reads over a dark card.
inline float lightness(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace layoutchecks
