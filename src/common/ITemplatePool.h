#pragma once
// A pool of plain objects copied from a template object.

#include <vector>

#include "engine/GameObject.h"

namespace Modules::PoolSystem {

class ITemplatePool {
public:
    virtual ~ITemplatePool() = default;
    // Stored objects, or -1 when the pool has no storage.
    virtual int PoolCount() const = 0;
    // The first inactive stored object (else a new one), set active or inactive by `value`.
    virtual engine::GameObject* GetObject(bool value) = 0;
    // As GetObject, giving the object's T component (nullptr when it has none).
    template <class T>
    T* GetObject(bool value) {
        engine::GameObject* object = GetObject(value);
        return object ? object->getComponent<T>() : nullptr;
    }
    // Copies the template under the parent and stores the copy.
    virtual engine::GameObject* AddObject() = 0;
    virtual std::vector<engine::GameObject*> GetAllObjects() const = 0;
    // Places `object` under the parent and deactivates it.
    virtual void GetBackToPool(engine::GameObject& object) = 0;
    virtual void ReturnAllToPool() = 0;
    virtual std::vector<engine::GameObject*> GetActiveObjects() const = 0;
    // Destroys every stored object and empties the storage.
    virtual void DestroyPool() = 0;
};

}  // namespace Modules::PoolSystem
