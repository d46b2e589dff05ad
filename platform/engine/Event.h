#pragma once
// A list of callbacks raised by widgets and engine services (click, value changed, scene loaded).
//
// Callbacks run in the order they were added. Raising works over a snapshot: a callback added
// while raising first runs next time, one removed while raising does not run again, and an event
// destroyed by one of its callbacks stops cleanly. Copying an event copies no callbacks, so a
// copied template object never calls back into the original's listeners.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one added callback; pass it back to removeListener.
struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    ~Event() { *alive_ = false; }

    // Adds a callback; an empty function is ignored and gives an empty id.
    ListenerId addListener(Callback callback) {
        if (!callback) return {};
        ListenerId id{++lastId_};
        slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(callback), false}));
        return id;
    }

    // Removes one callback; false when it was not there.
    bool removeListener(ListenerId id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                slots_.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes every callback.
    void removeAllListeners() {
        for (auto& s : slots_) s->removed = true;
        slots_.clear();
    }

    std::size_t listenerCount() const { return slots_.size(); }

    // Calls every callback in order with the same arguments.
    void invoke(Args... args) {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        auto alive = alive_;
        for (auto& slot : snapshot) {
            if (!*alive) return;
            if (!slot->removed) slot->callback(args...);
        }
    }

private:
    struct Slot {
        ListenerId id;
        Callback callback;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    std::uint64_t lastId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
