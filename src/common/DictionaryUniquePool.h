#pragma once
// One component U per key T, each a copy of one template made on first request.

#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Modules::PoolSystem {

template <class T, class U>
class DictionaryUniquePool {
public:
    DictionaryUniquePool(engine::GameObject& itemTemplate, engine::GameObject* parent, int pCapacity)
        : template_(&itemTemplate), parent_(parent) {
        if (pCapacity > 0) collection.reserve(static_cast<std::size_t>(pCapacity));
    }

    // The component recorded for `key`; for a new key a copy made with active state `pActive`.
    U* GetObject(const T& key, bool pActive) {
        if (auto it = collection.find(key); it != collection.end() && it->second) return it->second.get();
        engine::GameObject* original = template_.get();
        if (!original) return nullptr;
        auto& copy = engine::GameObject::instantiate(*original, parent_.get());
        copy.setActive(pActive);
        U* item = copy.template getComponent<U>();
        if (item) collection[key] = engine::Ref<U>(item);
        return item;
    }

    // Deactivates the object of every recorded component.
    void ReturnAllToPool() {
        for (auto& [key, ref] : collection) {
            if (U* item = ref.get()) item->gameObject().setActive(false);
        }
    }

    std::unordered_map<T, engine::Ref<U>> collection;

private:
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::GameObject> parent_;
};

}  // namespace Modules::PoolSystem
