#pragma once
// What a component must implement to live in a ListPool.

namespace engine {
class GameObject;
}

namespace PoolSystem {

class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    // True while the item is handed out.
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool enable) = 0;
    // Places the item under `parent`; `isWorld` keeps its world placement instead of its local one.
    virtual void SetParent(engine::GameObject* parent, bool isWorld) = 0;
};

}  // namespace PoolSystem
