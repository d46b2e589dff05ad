#pragma once
// Pools of component U keyed by T: each key has its own list of copies of one template.

#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Modules::PoolSystem {

template <class T, class U>
class DictionaryPool {
public:
    DictionaryPool(engine::GameObject& itemTemplate, engine::GameObject* parent)
        : template_(&itemTemplate), parent_(parent) {}

    // The first pooled U of `key` whose object is inactive, else a new (inactive) copy; nullptr
    // when the template is gone or has no U.
    U* GetObject(const T& key) {
        auto& list = collection[key];
        for (auto& ref : list) {
            if (U* item = ref.get(); item && !item->gameObject().activeSelf()) return item;
        }
        engine::GameObject* original = template_.get();
        if (!original) return nullptr;
        auto& copy = engine::GameObject::instantiate(*original, parent_.get());
        copy.setActive(false);
        U* item = copy.template getComponent<U>();
        if (item) list.emplace_back(item);
        return item;
    }

    // Deactivates the object of every pooled component.
    void ReturnAllToPool() {
        for (auto& [key, list] : collection) {
            for (auto& ref : list) {
                if (U* item = ref.get()) item->gameObject().setActive(false);
            }
        }
    }

    std::map<T, std::vector<engine::Ref<U>>> collection;

private:
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::GameObject> parent_;
};

}  // namespace Modules::PoolSystem
