#pragma once
// A pool of reusable items of type T (handed out as T*).

#include <vector>

namespace PoolSystem {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    // GetObject(true).
    virtual T* GetObject() = 0;
    // The first inactive item, set to `enable`; a new copy of the template when all are in use.
    virtual T* GetObject(bool enable) = 0;
    // The items in use, in pool order.
    virtual std::vector<T*> GetAllActive() const = 0;
    // Deactivates every item and puts it back under the pool's parent.
    virtual void ReturnAllToPool() = 0;
};

}  // namespace PoolSystem
