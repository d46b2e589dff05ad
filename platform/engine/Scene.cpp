/*
 * Hands out a scene's root objects as plain pointers while the scene keeps owning them, and makes
 * new roots that start active.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int handle)
    : runtime_(runtime), name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject& Scene::createRoot(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(runtime_, *this, std::move(name)));
    GameObject& ref = *object;
    // The reference is taken beforehand because this call gives the object's ownership away.
    ref.attachTo(nullptr, *this, std::move(object));
    ref.activeInHierarchy_ = true;
    return ref;
}

}  // namespace engine
