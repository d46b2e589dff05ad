#pragma once
// What a person sees at one moment, told apart in layers: each drawn graphic belongs to the surface
// it lies on (a child of a root canvas: the hub's view, a feature screen, a banner) or to a popup
// inside one (an object named "...Popup"). A layer is a screen when it hides what lies below with a
// backdrop over the whole screen, a popup when it is named so or dims the screen, else an overlay
// (a banner, a toast, a header bar). The view is named after the topmost screen and the topmost
// popup over it ("hub", "deck card details popup"); the audit and the screenshots use that name.
//
//   const engine::DrawList drawn(runtime);
//   const app::ViewLayers view(drawn, runtime.screen());
//   if (!view.name().empty()) save(view.name());

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Rect.h"

namespace engine {
class GameObject;
class Screen;
}  // namespace engine

namespace app {

struct ViewLayer {
    enum class Kind { Screen, Popup, Overlay };
    const engine::GameObject* object = nullptr;  // the surface, or the popup inside it
    std::string name;                            // "hub", "card details popup"
    Kind kind = Kind::Overlay;
    std::size_t top = 0;                         // the index of its topmost drawn graphic
};

class ViewLayers {
public:
    ViewLayers(const engine::DrawList& drawn, const engine::Screen& screen);

    // "<screen>" or "<screen> <popup>"; empty when no screen is drawn.
    const std::string& name() const { return name_; }
    // Every layer with a graphic drawn, top down.
    const std::vector<ViewLayer>& layers() const { return layers_; }
    // The index in layers() of the layer holding `object` (drawn or not); none outside any canvas.
    std::optional<std::size_t> layerOf(const engine::GameObject& object) const;
    // The topmost screen's index in layers(): the layers from 0 to it are what the view shows.
    std::optional<std::size_t> topScreen() const { return topScreen_; }
    // What a graphic shows of itself on the screen: its rectangle within its clip (empty when none).
    static engine::Rect shownRect(const engine::DrawnGraphic& item);
    // The name a layer object gets in a view's name: "DailyBonusScreen" -> "daily bonus".
    static std::string layerName(const engine::GameObject& layer);
    // A view's file name: "match summary" -> "match-summary.png".
    static std::string fileName(const std::string& view);

private:
    // The surface or popup object holding `object`, cached per object.
    const engine::GameObject* holder(const engine::GameObject& object) const;

    std::vector<ViewLayer> layers_;
    std::optional<std::size_t> topScreen_;
    std::string name_;
    mutable std::unordered_map<const engine::GameObject*, const engine::GameObject*> holders_;
    std::unordered_map<const engine::GameObject*, std::size_t> index_;
};

}  // namespace app
