#pragma once
// The episode map's scene object, and a builder of the map (no scene holds it yet).

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::map {

class MapBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the map under `parent` (or at the scene root): the bootstrap and the canvas "MapCanvas"
// with the map view, its hidden episode button template and the container the buttons go under.
engine::GameObject& buildMapModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::map
