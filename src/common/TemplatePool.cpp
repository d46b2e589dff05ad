/*
 * Keeps copies of one template for reuse, with the active flag as the only mark of use: an
 * inactive copy is free, an active one is taken. Taking a copy reuses a free one or makes another,
 * and returning it just switches it off under the pool's parent. The list holds references that
 * may have gone null, so the walks over it check each one.
 */
#include "common/TemplatePool.h"

#include "log/Log.h"

namespace Modules::PoolSystem {

// The storage exists even when an argument is missing, so the count is then 0 rather than -1. A
// size of 0 or less becomes 1.
TemplatePool::TemplatePool(engine::GameObject* itemTemplate, int poolSize, engine::GameObject* parent)
    : parent_(parent), poolSize_(poolSize <= 0 ? 1 : poolSize), template_(itemTemplate), storage_(std::in_place) {
    if (!itemTemplate || !parent) {
        logging::error("TemplatePool: the template or the parent is missing; the pool stays empty");
        return;
    }
    for (int i = 0; i < poolSize_; ++i) {
        if (engine::GameObject* copy = AddObject()) copy->setActive(false);
    }
}

int TemplatePool::PoolCount() const { return storage_ ? static_cast<int>(storage_->size()) : -1; }

// With two copies both active, a third is made and kept, so the pool grows to its peak use.
// Passing false leaves the copy free, and the next call can return the same one.
engine::GameObject* TemplatePool::GetObject(bool value) {
    engine::GameObject* chosen = nullptr;
    if (storage_) {
        for (auto& ref : *storage_) {
            if (engine::GameObject* object = ref.get(); object && !object->activeSelf()) {
                chosen = object;
                break;
            }
        }
    }
    if (!chosen) chosen = AddObject();
    if (chosen) chosen->setActive(value);
    return chosen;
}

engine::GameObject* TemplatePool::AddObject() {
    engine::GameObject* original = template_.get();
    if (!original || !storage_) {
        logging::error("TemplatePool: no template to copy");
        return nullptr;
    }
    auto& copy = engine::GameObject::instantiate(*original, parent_.get());
    storage_->emplace_back(&copy);
    return &copy;
}

std::vector<engine::GameObject*> TemplatePool::GetAllObjects() const {
    std::vector<engine::GameObject*> all;
    if (storage_) {
        for (auto& ref : *storage_) {
            if (auto* object = ref.get()) all.push_back(object);
        }
    }
    return all;
}

void TemplatePool::GetBackToPool(engine::GameObject& object) {
    object.setParent(parent_.get(), false);
    object.setActive(false);
}

void TemplatePool::ReturnAllToPool() {
    for (engine::GameObject* object : GetAllObjects()) GetBackToPool(*object);
}

std::vector<engine::GameObject*> TemplatePool::GetActiveObjects() const {
    std::vector<engine::GameObject*> active;
    for (engine::GameObject* object : GetAllObjects()) {
        if (object->activeSelf()) active.push_back(object);
    }
    return active;
}

void TemplatePool::DestroyPool() {
    for (engine::GameObject* object : GetAllObjects()) object->destroy();
    // Clearing keeps the storage itself, so a later request can fill the pool again while the
    // template still exists.
    if (storage_) storage_->clear();
}

}  // namespace Modules::PoolSystem
