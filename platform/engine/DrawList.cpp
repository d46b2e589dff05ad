/*
 * Flattens the active objects of all loaded scenes and the kept scene into one back-to-front list
 * of graphics, with inherited alpha, clipping and pointer blocking already resolved. The
 * constructor walks the trees once and sorts; the hit tests then read the list from its end, front
 * first. fingerprint() folds the list and the layout values gathered on the walk into one number
 * for comparing pictures. The items refer to live graphics, so these must still exist when the
 * list is used.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

namespace engine {
namespace {

Rect intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->xMin(), b.xMin());
    const float y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax());
    const float y1 = std::min(a->yMax(), b.yMax());
    // Rectangles that do not meet give zero size, not a missing clip: spans 0 to 10 and 20 to 30
    // start at 20 with width 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Folds values into a digest (the boost::hash_combine mix).
class Digest {
public:
    // The running value feeds into each step, so the order of the values matters as well as the
    // values.
    void add(std::size_t v) { value_ ^= v + 0x9e3779b97f4a7c15ULL + (value_ << 6) + (value_ >> 2); }
    // The bits are folded, not the number converted, which would turn 0.25 and 0.5 both into 0.
    void add(float v) { add(static_cast<std::size_t>(std::bit_cast<std::uint32_t>(v))); }
    void add(const Rect& r) {
        add(r.x);
        add(r.y);
        add(r.width);
        add(r.height);
    }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(Vec3 v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add(const Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    std::size_t value() const { return value_; }

private:
    std::size_t value_ = 0;
};

// What an object inherits from those above it. It is passed by value, so changes made at one
// object reach its subtree but not its siblings.
struct State {
    const Canvas* root = nullptr;
    float alpha = 1.f;
    bool blocked = false;  // under a group that lets the pointer through
    std::optional<Rect> clip;
    std::size_t viewports = 0;  // how many entries of the walk's viewport stack apply below here
};

class Walk {
public:
    Walk(std::vector<DrawnGraphic>& items, Digest& layout) : items_(items), layout_(layout) {}

    // Folds the object's layout values into the digest, applies its groups, canvas and viewports
    // to the inherited state, adds its graphics, then visits its children. Parents are thus listed
    // before, and drawn behind, their children.
    void visit(const GameObject& o, State s) {
        if (!o.activeInHierarchy()) return;
        const RectTransform* rect = o.rectTransform();
        // Where everything lies follows from these values along the way down (and the screen, which
        // sets the root canvas's), so a picture's digest needs no object's world rectangle.
        const Transform& t = o.transform();
        layout_.add(t.localScale());
        layout_.add(t.localEulerAngles());
        if (rect != nullptr) {
            layout_.add(rect->anchorMin());
            layout_.add(rect->anchorMax());
            layout_.add(rect->pivot());
            layout_.add(rect->anchoredPosition());
            layout_.add(rect->sizeDelta());
        } else {
            layout_.add(t.localPosition());
        }
        // One look at the components, without a list made for each kind.
        const Canvas* canvas = nullptr;
        bool scrolls = false;
        bool graphics = false;
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            const Component& c = o.component(i);
            if (&c == rect) continue;  // every UI object's first component, and none of the kinds below
            if (dynamic_cast<const Graphic*>(&c) != nullptr) {
                graphics = true;
            } else if (const auto* g = dynamic_cast<const CanvasGroup*>(&c)) {
                // A disabled group changes nothing; the inherited values carry on.
                if (!g->isActiveAndEnabled()) continue;
                // A group of 0.5 under another of 0.5 gives 0.25, or 0.5 when it ignores the
                // groups above.
                s.alpha = g->ignoreParentGroups() ? g->alpha() : s.alpha * g->alpha();
                s.blocked = g->ignoreParentGroups() ? !g->blocksRaycasts() : (s.blocked || !g->blocksRaycasts());
            } else if (const auto* found = dynamic_cast<const Canvas*>(&c)) {
                if (canvas == nullptr) canvas = found;
            } else if (dynamic_cast<const ScrollRect*>(&c) != nullptr) {
                scrolls = true;
            }
        }
        if (canvas != nullptr) {
            // Leaving here skips the children too, and comes before any viewport is pushed, so the
            // stack stays balanced.
            if (!canvas->enabled()) return;
            // The topmost canvas stays the root for the whole subtree, and its sorting order goes
            // to the graphics below.
            if (s.root == nullptr) s.root = canvas;
        }
        // A viewport named by a scroll view above clips everything from itself down.
        if (rect != nullptr && s.viewports > 0) {
            const auto begin = viewports_.end() - static_cast<std::ptrdiff_t>(s.viewports);
            if (std::find(begin, viewports_.end(), rect) != viewports_.end()) s.clip = intersect(s.clip, rect->worldRect());
        }
        // Remembers the stack's height, so that the viewports pushed here can be removed after the
        // children.
        const std::size_t pushed = viewports_.size();
        for (std::size_t i = 0; scrolls && i < o.componentCount(); ++i) {
            const auto* scroll = dynamic_cast<const ScrollRect*>(&o.component(i));
            if (scroll == nullptr || !scroll->isActiveAndEnabled()) continue;
            const RectTransform* viewport = scroll->viewport();
            if (viewport == nullptr) continue;
            // A viewport on this very object is clipped at once, because the search above has
            // already run for it; others wait on the stack until the walk reaches them.
            if (viewport == rect) s.clip = intersect(s.clip, rect->worldRect());
            else viewports_.push_back(viewport);
        }
        s.viewports += viewports_.size() - pushed;
        if (graphics && s.root != nullptr && rect != nullptr) {
            for (std::size_t i = 0; i < o.componentCount(); ++i) {
                const auto* g = dynamic_cast<const Graphic*>(&o.component(i));
                if (g == nullptr || !g->isActiveAndEnabled()) continue;
                // A graphic takes the pointer only when no group lets it through and it is itself
                // a raycast target.
                items_.push_back({g, s.alpha, s.clip, s.root->sortingOrder(), !s.blocked && g->raycastTarget()});
            }
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(o.child(i), s);
        // Without this, siblings visited next would find viewports that belong to this subtree.
        viewports_.resize(pushed);
    }

private:
    std::vector<DrawnGraphic>& items_;
    Digest& layout_;
    std::vector<const RectTransform*> viewports_;
};

}  // namespace

std::size_t DrawList::fingerprint() const {
    Digest d;
    d.add(layout_);
    d.add(items_.size());
    for (const DrawnGraphic& item : items_) {
        const Graphic& g = *item.graphic;
        // The address stands for the graphic's identity, so swapping two otherwise equal graphics
        // changes the result.
        d.add(reinterpret_cast<std::uintptr_t>(&g));
        d.add(item.alpha);
        // A missing clip still adds four values, which keeps it distinct from an empty clip at the
        // origin.
        d.add(item.clip ? *item.clip : Rect{-1.f, -1.f, -1.f, -1.f});
        d.add(g.color());
        if (const auto* image = dynamic_cast<const Image*>(&g)) {
            const auto& sprite = image->sprite();
            d.add(sprite ? std::hash<std::string>{}(sprite->name) : 0);
            // The texture's address is added because the sprite's name alone would not show that
            // its texture was replaced.
            d.add(sprite && sprite->texture ? reinterpret_cast<std::uintptr_t>(sprite->texture.get()) : 0);
            if (sprite) d.add(sprite->rect);
            d.add(image->fillAmount());
            // Doubling leaves the lowest bit for the aspect flag: type value 3 gives 6 without it
            // and 7 with it.
            d.add(static_cast<std::size_t>(image->type()) * 2 + (image->preserveAspect() ? 1 : 0));
        } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
            d.add(std::hash<std::string>{}(text->text()));
            d.add(static_cast<std::size_t>(text->fontSize()) * 4 + static_cast<std::size_t>(text->alignment()));
        }
    }
    return d.value();
}

bool DrawnGraphic::covers(Vec2 point) const {
    const RectTransform* rect = graphic->gameObject().rectTransform();
    if (rect == nullptr || !rect->containsWorldPoint(point)) return false;
    // Being inside the rectangle is not enough: a part scrolled out of its viewport takes no hits.
    return !clip || clip->contains(point);
}

DrawList::DrawList(Runtime& runtime) {
    Digest layout;
    layout.add(static_cast<std::size_t>(runtime.screen().width()));
    layout.add(static_cast<std::size_t>(runtime.screen().height()));
    Walk walk(items_, layout);
    SceneManager& scenes = runtime.scenes();
    const auto scan = [&walk](Scene& scene) {
        // Each root object starts from a fresh state, with full alpha, no clip and no canvas.
        for (const GameObject* root : scene.rootObjects()) walk.visit(*root, {});
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) scan(scenes.sceneAt(i));
    // Scanned last, so at equal sorting orders the kept scene's graphics lie in front.
    scan(scenes.keptScene());
    // Stability keeps the walk's order among equal sorting orders, so later siblings stay in front
    // of earlier ones.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const DrawnGraphic& a, const DrawnGraphic& b) { return a.sortingOrder < b.sortingOrder; });
    layout_ = layout.value();
}

std::vector<GameObject*> DrawList::hitsAt(Vec2 point) const {
    std::vector<GameObject*> out;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->takesPointer || !it->covers(point)) continue;
        GameObject* object = &it->graphic->gameObject();
        // An object with several graphics under the point is listed once, at the place of its
        // front one.
        if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
    }
    return out;
}

// Gives what hitsAt() would list first, but stops there and builds no list; null when nothing is
// hit.
GameObject* DrawList::hitAt(Vec2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->takesPointer && it->covers(point)) return &it->graphic->gameObject();
    }
    return nullptr;
}

}  // namespace engine
