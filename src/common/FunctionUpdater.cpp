/*
 * Lends out pooled frame callbacks: Create takes over a free entry or adds one, gives it a
 * callback and returns a handle, and Stop puts the entry back for reuse. The generation number
 * ties a handle to one use of its entry; release() and DestroyAll raise it, so handles from
 * earlier uses no longer match.
 */
#include "common/FunctionUpdater.h"

#include "common/FrameUpdateHook.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

std::vector<std::shared_ptr<FunctionUpdater>>& FunctionUpdater::pool() {
    static std::vector<std::shared_ptr<FunctionUpdater>> updaters;
    return updaters;
}

FunctionUpdater* FunctionUpdater::Handle::current() const {
    auto updater = updater_.lock();
    // Example: a new entry's first handle has generation 1; Stop raises the entry to 2 and the
    // next Create to 3, so the old handle stays dead.
    if (!updater || updater->isFree_ || updater->generation_ != generation_) return nullptr;
    return updater.get();
}

bool FunctionUpdater::Handle::isRunning() const { return current() != nullptr; }

FunctionUpdater::Handle FunctionUpdater::Create(std::function<void()> onUpdate) {
    if (!engine::Runtime::currentOrNull()) {
        logging::error("FunctionUpdater: no engine runtime; the updater was not started");
        return {};
    }
    std::shared_ptr<FunctionUpdater> updater;
    for (auto& candidate : pool()) {
        // An entry whose host was destroyed elsewhere is taken even if not marked free, as no hook
        // is left to run its callback.
        if (candidate->isFree_ || !candidate->host_) {
            updater = candidate;
            break;
        }
    }
    if (!updater) {
        updater = std::make_shared<FunctionUpdater>();
        pool().push_back(updater);
    }
    // Raises the generation before reuse, so a handle from before the host was lost cannot stop
    // the new callback.
    updater->release();
    if (!updater->host_) {
        // Each entry holds a parent of its own, kept when only the host was lost.
        if (!updater->parent_) {
            auto& parent = engine::GameObject::create("Updaters_Pool");
            parent.keepAcrossLoads();
            updater->parent_ = engine::Ref<engine::GameObject>(parent);
        }
        auto& host = engine::GameObject::create("Updater", updater->parent_.get());
        updater->host_ = engine::Ref<FrameUpdateHook>(host.addComponent<FrameUpdateHook>());
    }
    updater->host_->OnUpdate = std::move(onUpdate);
    updater->isFree_ = false;
    updater->host_->gameObject().setActive(true);
    return Handle(updater, updater->generation_);
}

void FunctionUpdater::release() {
    isFree_ = true;
    ++generation_;
    if (auto* host = host_.get()) {
        host->OnUpdate = nullptr;
        host->gameObject().setActive(false);
    }
}

void FunctionUpdater::Stop(const Handle& handle) {
    if (FunctionUpdater* updater = handle.current()) updater->release();
}

void FunctionUpdater::DestroyAll() {
    // Moved out first, so the pool already reads empty while the objects are being destroyed.
    auto updaters = std::move(pool());
    pool().clear();
    for (auto& updater : updaters) {
        updater->isFree_ = true;
        ++updater->generation_;
        if (auto* parent = updater->parent_.get()) parent->destroy();
        else if (auto* host = updater->host_.get()) host->gameObject().destroy();
    }
}

std::size_t FunctionUpdater::poolSize() { return pool().size(); }

}  // namespace com::tarnwickgames::common
