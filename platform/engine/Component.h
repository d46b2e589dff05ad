#pragma once
// Base of everything attached to a GameObject. The object owns its components.

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class ReferenceMap;
class Runtime;

class Component : public Object {
public:
    ~Component() override = default;

    // The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The owning object's name.
    const std::string& name() const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInParent(bool includeInactive = false) const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // Removes this component at the end of the frame.
    void destroy();
    bool destroyRequested() const { return destroyRequested_; }

    // Called on each copy after a template was copied: point links that referred into the
    // template at the corresponding copies (`link = map(link);`). The default keeps all links.
    virtual void remapReferences(const ReferenceMap& map);

protected:
    Component() = default;
    // A copy starts unattached; the owner sets it up.
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // This component as a behaviour, or nullptr: asked of every component when objects wake or
    // change activity, where a dynamic_cast would walk the class hierarchy each time.
    virtual Behaviour* asBehaviour() { return nullptr; }
    // Engine types that shape the object (layout rectangles) hook in here.
    virtual void attached() {}
    virtual void detaching() {}

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace engine

#include "engine/GameObject.h"
