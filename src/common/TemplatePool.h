#pragma once
// A pool of copies of a template object, made up front under a parent.

#include <optional>
#include <vector>

#include "common/ITemplatePool.h"
#include "engine/Ref.h"

namespace Modules::PoolSystem {

class TemplatePool : public ITemplatePool {
public:
    // A pool without storage (PoolCount -1) that makes nothing.
    TemplatePool() = default;
    // Makes `poolSize` inactive copies (at least 1) under `parent`; without a template or a parent
    // it logs an error and stays empty.
    TemplatePool(engine::GameObject* itemTemplate, int poolSize, engine::GameObject* parent);

    int PoolCount() const override;
    using ITemplatePool::GetObject;
    engine::GameObject* GetObject(bool value) override;
    engine::GameObject* AddObject() override;
    std::vector<engine::GameObject*> GetAllObjects() const override;
    void GetBackToPool(engine::GameObject& object) override;
    void ReturnAllToPool() override;
    std::vector<engine::GameObject*> GetActiveObjects() const override;
    void DestroyPool() override;

private:
    engine::Ref<engine::GameObject> parent_;
    int poolSize_ = 0;
    engine::Ref<engine::GameObject> template_;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> storage_;
};

}  // namespace Modules::PoolSystem
