#include "ViewLayers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace app {
namespace {

constexpr float kScreenBackdrop = 0.75f;  // a backdrop at least this opaque hides the screen below on purpose
constexpr float kSettled = 0.99f;         // a layer its groups show at less is fading in or out

// The screens the autoplay names, by their surface's object.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kKnownNames{{
    {"MainMenuView", "hub"},
    {"GamePlayUIView", "match"},
    {"GamePlayView", "match"},
    {"MatchSummaryView", "match summary"},
    {"ScoreBoardView", "scorecard"},
    {"TossPanel", "toss"},
    {"BatBowlPanel", "bat or bowl"},
    {"LookingForOpponentView", "looking for an opponent"},
    {"MatchNotFoundPanel", "opponent not found"},
    {"LoginView", "login"},
    {"RegisterView", "register"},
    {"SessionExpiredCanvas", "session expired"},
}};

// The screens the autoplay plays on are screens whatever their backdrop.
bool known(const engine::GameObject& surface) {
    const engine::GameObject* named = &surface;
    if ((surface.name() == "Body" || surface.name() == "Panel") && surface.parent() != nullptr) named = surface.parent();
    return std::any_of(kKnownNames.begin(), kKnownNames.end(), [&](const auto& entry) { return entry.first == named->name(); });
}

bool namesPopup(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("popup") != std::string::npos;
}


}  // namespace

engine::Rect ViewLayers::shownRect(const engine::DrawnGraphic& item) {
    const engine::RectTransform* rt = item.graphic->gameObject().rectTransform();
    if (rt == nullptr) return {};
    engine::Rect r = rt->worldRect();
    if (item.clip) {
        const float x0 = std::max(r.xMin(), item.clip->xMin());
        const float y0 = std::max(r.yMin(), item.clip->yMin());
        const float x1 = std::min(r.xMax(), item.clip->xMax());
        const float y1 = std::min(r.yMax(), item.clip->yMax());
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    return r;
}

std::string ViewLayers::layerName(const engine::GameObject& layer) {
    const engine::GameObject* named = &layer;
    // A surface called by what it is ("Body", "Panel") takes its canvas's name; a bare popup its holder's.
    if (layer.parent() != nullptr && (layer.name() == "PopUp" || layer.name() == "Popup")) {
        return layerName(*layer.parent()) + " popup";
    }
    if ((layer.name() == "Body" || layer.name() == "Panel" || layer.name() == "Root") && layer.parent() != nullptr) {
        named = layer.parent();
    }
    for (const auto& [object, name] : kKnownNames) {
        if (named->name() == object) return std::string(name);
    }
    std::string source = named->name();
    if (const auto at = source.find("PopUp"); at != std::string::npos) source.replace(at, 5, "Popup");
    std::vector<std::string> words;
    for (char c : source) {
        if (std::isupper(static_cast<unsigned char>(c)) || words.empty()) words.emplace_back();
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (words.size() > 1 && (words.back() == "screen" || words.back() == "view" || words.back() == "canvas")) {
        words.pop_back();
    }
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

std::string ViewLayers::fileName(const std::string& view) {
    std::string name = view;
    for (char& c : name) {
        if (c == ' ') c = '-';
    }
    return name + ".png";
}

const engine::GameObject* ViewLayers::holder(const engine::GameObject& object) const {
    if (const auto it = holders_.find(&object); it != holders_.end()) return it->second;
    std::vector<const engine::GameObject*> chain;  // from the object up to the scene root
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) chain.push_back(o);
    const engine::GameObject* found = nullptr;
    // The outermost canvas: its children are the surfaces; within one, the outermost popup.
    for (std::size_t i = chain.size(); i-- > 0;) {
        if (chain[i]->getComponent<engine::Canvas>() == nullptr) continue;
        found = i > 0 ? chain[i - 1] : chain[i];
        for (std::size_t j = i - 1; i > 0 && j-- > 0;) {
            if (namesPopup(chain[j]->name())) {
                found = chain[j];
                break;
            }
        }
        break;
    }
    holders_.emplace(&object, found);
    return found;
}

ViewLayers::ViewLayers(const engine::DrawList& drawn, const engine::Screen& screen) {
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    struct Seen {
        std::size_t top = 0;
        float backdrop = 0.f;  // the most opaque image over the whole screen
        float shown = 0.f;     // the highest alpha its groups give it: below 1 it fades in or out
    };
    std::unordered_map<const engine::GameObject*, Seen> seen;
    const auto& items = drawn.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::DrawnGraphic& item = items[i];
        const float alpha = item.alpha * item.graphic->color().a;
        if (alpha <= 0.f) continue;
        const engine::Rect r = shownRect(item);
        if (r.width <= 0.f || r.height <= 0.f || r.xMax() <= 0.f || r.yMax() <= 0.f || r.x >= width || r.y >= height) {
            continue;
        }
        const engine::GameObject* layer = holder(item.graphic->gameObject());
        if (layer == nullptr) continue;
        Seen& s = seen[layer];
        s.top = i;
        s.shown = std::max(s.shown, item.alpha);
        if (dynamic_cast<const engine::Image*>(item.graphic) != nullptr && r.x <= 1.f && r.y <= 1.f &&
            r.xMax() >= width - 1.f && r.yMax() >= height - 1.f) {
            s.backdrop = std::max(s.backdrop, alpha);
        }
    }
    for (const auto& [object, s] : seen) {
        ViewLayer layer{object, layerName(*object), ViewLayer::Kind::Overlay, s.top};
        if (s.shown < kSettled) {
            // Fading in or out: it names no view until it has come.
        } else if (namesPopup(object->name())) {
            layer.kind = ViewLayer::Kind::Popup;
        } else if (s.backdrop >= kScreenBackdrop || known(*object)) {
            layer.kind = ViewLayer::Kind::Screen;
        } else if (s.backdrop > 0.f) {
            layer.kind = ViewLayer::Kind::Popup;  // it dims what lies below
        }
        layers_.push_back(std::move(layer));
    }
    std::sort(layers_.begin(), layers_.end(), [](const ViewLayer& a, const ViewLayer& b) { return a.top > b.top; });
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        index_.emplace(layers_[i].object, i);
        if (!topScreen_ && layers_[i].kind == ViewLayer::Kind::Screen) topScreen_ = i;
    }
    if (!topScreen_) return;
    const engine::GameObject& screenObject = *layers_[*topScreen_].object;
    for (std::size_t i = 0; i < *topScreen_; ++i) {
        // A popup on a canvas of its own that does not dim the screen is a notice that comes over any
        // screen (a friend's request), not a view of its own.
        ViewLayer& layer = layers_[i];
        if (layer.kind == ViewLayer::Kind::Popup && seen[layer.object].backdrop <= 0.f && !layer.object->isChildOf(screenObject)) {
            layer.kind = ViewLayer::Kind::Overlay;
        }
    }
    name_ = layers_[*topScreen_].name;
    for (std::size_t i = 0; i < *topScreen_; ++i) {
        if (layers_[i].kind != ViewLayer::Kind::Popup) continue;
        // A popup of the screen's own is named with it; one that dims any screen is named alone.
        const bool own = layers_[i].object->isChildOf(screenObject);
        name_ = own ? name_ + " " + layers_[i].name : layers_[i].name;
        break;
    }
}

std::optional<std::size_t> ViewLayers::layerOf(const engine::GameObject& object) const {
    const engine::GameObject* layer = holder(object);
    if (layer == nullptr) return std::nullopt;
    const auto it = index_.find(layer);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

}  // namespace app
