#pragma once
// A named object in a scene: parent and children, active flags, components, transform.
// Objects are owned by their parent (or, at the root, by their scene); components by their
// object. Destroying is deferred to the end of the frame, so a handler may destroy its own
// object (or unload its own scene) in the middle of a dispatch.

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Behaviour;
class RectTransform;
class Runtime;
class Scene;
class ReferenceMap;

class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    // Makes an object under `parent`, or at the root of the scene being built (if a scene
    // builder is running) or else of the active scene.
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // As create, with a RectTransform at its defaults (centre anchors and pivot, 100 x 100).
    static GameObject& createUi(std::string name, GameObject* parent = nullptr);
    // Makes a child of this object.
    GameObject& addChild(std::string name) { return create(std::move(name), this); }
    GameObject& addUiChild(std::string name) { return createUi(std::move(name), this); }

    // A copy of `original` with its children and components (each copied by its copy
    // constructor, then asked to remapReferences), placed under `parent` (or at the root of
    // the active scene). `worldPositionStays` keeps the original's world position instead of
    // its local values. The copy's behaviours wake only after the whole copy is made.
    static GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }
    Runtime& runtime() const { return *runtime_; }

    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: the root of its scene). With
    // `worldPositionStays` its world position and scale are kept, else its local values.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    // The first child by name, or a path of names separated by '/'.
    GameObject* findChild(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Moves this object's root into the scene that no scene load or unload touches.
    void keepAcrossLoads();

    // Destroys this object and its children at the end of the frame.
    void destroy();
    bool destroyRequested() const { return destroyRequested_; }
    // Destroys now; for set-up and tear-down code outside any dispatch.
    void destroyImmediate();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The layout rectangle, or nullptr on a non-UI object.
    RectTransform* rectTransform() const { return transform_.rect_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // Searches this object, then its parents. Inactive objects count only with includeInactive.
    template <class T> T* getComponentInParent(bool includeInactive = false) const;
    // Searches this object and its descendants, depth first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_.at(index); }

    // The first active object with this name in the loaded scenes (and the kept ones).
    static GameObject* find(std::string_view name);
    template <class T> static T* findObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> findObjectsOfType(bool includeInactive = false);
    // Visits every object of the loaded and kept scenes, depth first; stop by returning false.
    static void visitAll(const std::function<bool(GameObject&)>& visit, bool includeInactive);
    // Visits this object and its descendants depth first; stop by returning false.
    bool visit(const std::function<bool(GameObject&)>& fn, bool includeInactive);

private:
    friend class Component;
    friend class Behaviour;
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;

    GameObject(Runtime& runtime, Scene& scene, std::string name);
    void attachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
    void refreshActiveInHierarchy();
    void collectBehaviours(std::vector<Ref<Behaviour>>& out) const;
    void setSceneRecursive(Scene& scene);
    std::unique_ptr<GameObject> detachFromOwner();
    void attachTo(GameObject* parent, Scene& scene, std::unique_ptr<GameObject> self);
    void removeComponentNow(Component& component);
    // `c` as a T, or nullptr.
    template <class T> static T* componentAs(Component& c);
    static GameObject& copyTree(const GameObject& original, GameObject* parent, Scene& scene,
                                ReferenceMap& map, std::vector<Component*>& copies);

    Runtime* runtime_;
    Scene* scene_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    attachComponent(std::move(component), cloner);
    return ref;
}

template <class T>
T* GameObject::componentAs(Component& c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Behaviour>) {
        return c.asBehaviour();
    } else if constexpr (std::is_final_v<T>) {
        // Nothing derives from T: its exact type decides, without walking the class hierarchy.
        return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
    } else {
        // A component's class decides whether it is a T and where in it the T lies, so the class
        // hierarchy is walked once per class and not on every lookup (the engine is single-threaded).
        constexpr std::ptrdiff_t notA = std::numeric_limits<std::ptrdiff_t>::min();
        static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        auto* base = reinterpret_cast<char*>(&c);
        auto known = offsets.find(&typeid(c));
        if (known == offsets.end()) {
            T* t = dynamic_cast<T*>(&c);
            known = offsets.emplace(&typeid(c), t ? reinterpret_cast<char*>(t) - base : notA).first;
        }
        return known->second == notA ? nullptr : reinterpret_cast<T*>(base + known->second);
    }
}

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_) {
        if (auto* t = componentAs<T>(*c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (auto* t = componentAs<T>(*c)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->visit(
        [&](GameObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->visit(
        [&](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    visitAll(
        [&](GameObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    visitAll(
        [&](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// Component's lookups, defined here where GameObject is complete.
template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInParent(bool includeInactive) const {
    return owner_->getComponentInParent<T>(includeInactive);
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return owner_->getComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
