#pragma once
// Pooled per-frame callbacks, each run by a hidden "Updater" hook under "Updaters_Pool" (kept
// across scene loads) until stopped.
//
//   auto handle = FunctionUpdater::Create([] { ... });
//   FunctionUpdater::Stop(handle);   // an empty or stale handle does nothing

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::common {

class FrameUpdateHook;

class FunctionUpdater {
public:
    // What a caller keeps to stop its updater; a handle of an updater since reused does nothing.
    class Handle {
    public:
        Handle() = default;
        bool isRunning() const;

    private:
        friend class FunctionUpdater;
        Handle(std::weak_ptr<FunctionUpdater> updater, std::uint64_t generation)
            : updater_(std::move(updater)), generation_(generation) {}
        FunctionUpdater* current() const;
        std::weak_ptr<FunctionUpdater> updater_;
        std::uint64_t generation_ = 0;
    };

    // Calls `onUpdate` every frame until Stop.
    static Handle Create(std::function<void()> onUpdate);
    static void Stop(const Handle& handle);
    // Destroys every hook and empties the pool.
    static void DestroyAll();
    static std::size_t poolSize();

    FunctionUpdater() = default;
    FunctionUpdater(const FunctionUpdater&) = delete;
    FunctionUpdater& operator=(const FunctionUpdater&) = delete;
    bool isFree() const { return isFree_; }

private:
    static std::vector<std::shared_ptr<FunctionUpdater>>& pool();
    void release();

    bool isFree_ = true;
    std::uint64_t generation_ = 0;
    engine::Ref<engine::GameObject> parent_;
    engine::Ref<FrameUpdateHook> host_;
};

}  // namespace com::tarnwickgames::common
