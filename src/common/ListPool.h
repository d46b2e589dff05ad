#pragma once
// A pool of list items copied from a template component. The item type must be an engine
// component implementing IPoolItem; anything else is refused when the pool is compiled.
//
//   PoolSystem::ListPool<DeckCell> pool(templateCell, &content);
//   DeckCell* cell = pool.GetObject();      // reuses the first inactive cell, else copies one

#include <concepts>
#include <vector>

#include "common/IPool.h"
#include "common/IPoolItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace PoolSystem {

// An engine component that can be pooled.
template <class T>
concept PoolItemComponent = std::derived_from<T, engine::Component> && std::derived_from<T, IPoolItem>;

template <class T>
class ListPool : public IPool<T> {
    static_assert(PoolItemComponent<T>, "ListPool items must be engine components implementing PoolSystem::IPoolItem");

public:
    // `itemTemplate` is copied for every new item; new items go under `parent` (may be null: scene root).
    ListPool(T& itemTemplate, engine::GameObject* parent) : m_template(&itemTemplate), m_parent(parent) {}

    T* GetObject() override { return GetObject(true); }

    T* GetObject(bool enable) override {
        for (auto& ref : m_pool) {
            T* item = ref.get();
            if (item && !item->IsActive()) {
                item->SetActive(enable);
                return item;
            }
        }
        T* original = m_template.get();
        if (!original) return nullptr;  // the template was destroyed (its scene unloaded)
        auto& copy = engine::GameObject::instantiate(original->gameObject(), m_parent.get());
        T* item = copy.template getComponent<T>();
        if (!item) return nullptr;
        item->SetParent(m_parent.get(), false);
        m_pool.emplace_back(item);
        item->SetActive(enable);
        return item;
    }

    std::vector<T*> GetAllActive() const override {
        std::vector<T*> active;
        for (auto& ref : m_pool) {
            if (T* item = ref.get(); item && item->IsActive()) active.push_back(item);
        }
        return active;
    }

    void ReturnAllToPool() override {
        for (auto& ref : m_pool) {
            if (T* item = ref.get()) {
                item->SetActive(false);
                item->SetParent(m_parent.get(), false);
            }
        }
    }

    // Every item made so far (destroyed ones read null), in creation order.
    std::size_t size() const { return m_pool.size(); }

private:
    std::vector<engine::Ref<T>> m_pool;
    engine::Ref<T> m_template;
    engine::Ref<engine::GameObject> m_parent;
};

}  // namespace PoolSystem
