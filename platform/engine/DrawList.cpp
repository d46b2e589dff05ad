#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ScrollRect.h"

namespace engine {
namespace {

Rect intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->xMin(), b.xMin());
    const float y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax());
    const float y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct State {
    const Canvas* root = nullptr;
    float alpha = 1.f;
    bool blocked = false;  // under a group that lets the pointer through
    std::optional<Rect> clip;
    std::size_t viewports = 0;  // how many entries of the walk's viewport stack apply below here
};

class Walk {
public:
    explicit Walk(std::vector<DrawnGraphic>& items) : items_(items) {}

    void visit(const GameObject& o, State s) {
        if (!o.activeInHierarchy()) return;
        if (const auto* canvas = o.getComponent<Canvas>()) {
            if (!canvas->enabled()) return;
            if (s.root == nullptr) s.root = canvas;
        }
        for (const CanvasGroup* g : o.getComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            s.alpha = g->ignoreParentGroups() ? g->alpha() : s.alpha * g->alpha();
            s.blocked = g->ignoreParentGroups() ? !g->blocksRaycasts() : (s.blocked || !g->blocksRaycasts());
        }
        const RectTransform* rect = o.rectTransform();
        // A viewport named by a scroll view above clips everything from itself down.
        if (rect != nullptr && s.viewports > 0) {
            const auto begin = viewports_.end() - static_cast<std::ptrdiff_t>(s.viewports);
            if (std::find(begin, viewports_.end(), rect) != viewports_.end()) s.clip = intersect(s.clip, rect->worldRect());
        }
        const std::size_t pushed = viewports_.size();
        for (const ScrollRect* scroll : o.getComponents<ScrollRect>()) {
            if (!scroll->isActiveAndEnabled()) continue;
            const RectTransform* viewport = scroll->viewport();
            if (viewport == nullptr) continue;
            if (viewport == rect) s.clip = intersect(s.clip, rect->worldRect());
            else viewports_.push_back(viewport);
        }
        s.viewports += viewports_.size() - pushed;
        if (s.root != nullptr && rect != nullptr) {
            for (const Graphic* g : o.getComponents<Graphic>()) {
                if (!g->isActiveAndEnabled()) continue;
                items_.push_back({g, s.alpha, s.clip, s.root->sortingOrder(), !s.blocked && g->raycastTarget()});
            }
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(o.child(i), s);
        viewports_.resize(pushed);
    }

private:
    std::vector<DrawnGraphic>& items_;
    std::vector<const RectTransform*> viewports_;
};

}  // namespace

bool DrawnGraphic::covers(Vec2 point) const {
    const RectTransform* rect = graphic->gameObject().rectTransform();
    if (rect == nullptr || !rect->containsWorldPoint(point)) return false;
    return !clip || clip->contains(point);
}

DrawList::DrawList(Runtime& runtime) {
    Walk walk(items_);
    SceneManager& scenes = runtime.scenes();
    const auto scan = [&walk](Scene& scene) {
        for (const GameObject* root : scene.rootObjects()) walk.visit(*root, {});
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) scan(scenes.sceneAt(i));
    scan(scenes.keptScene());
    std::stable_sort(items_.begin(), items_.end(),
                     [](const DrawnGraphic& a, const DrawnGraphic& b) { return a.sortingOrder < b.sortingOrder; });
}

std::vector<GameObject*> DrawList::hitsAt(Vec2 point) const {
    std::vector<GameObject*> out;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->takesPointer || !it->covers(point)) continue;
        GameObject* object = &it->graphic->gameObject();
        if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
    }
    return out;
}

GameObject* DrawList::hitAt(Vec2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->takesPointer && it->covers(point)) return &it->graphic->gameObject();
    }
    return nullptr;
}

}  // namespace engine
