#pragma once
// A list of listeners that components join and leave. Delivery goes to the listeners joined when it
// starts, in join order; a listener that leaves during a delivery (itself or another) is not called
// after it left, and one that joins during a delivery is first called by the next delivery.
// Single-threaded: join, leave and deliver on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace backend {

template <typename... Args>
class ListenerList {
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> handler;
        bool joined = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t nextId = 1;
    };

public:
    // Membership of one listener; leaves the list when destroyed or moved over. Safe to outlive the list.
    class Membership {
    public:
        Membership() = default;
        Membership(Membership&& other) noexcept { *this = std::move(other); }
        Membership& operator=(Membership&& other) noexcept {
            if (this != &other) {
                leave();
                state_ = std::move(other.state_);
                id_ = other.id_;
                other.id_ = 0;
            }
            return *this;
        }
        Membership(const Membership&) = delete;
        Membership& operator=(const Membership&) = delete;
        ~Membership() { leave(); }

        // Leaves the list now; nothing when already left.
        void leave() {
            if (auto state = state_.lock()) {
                auto& entries = state->entries;
                for (auto it = entries.begin(); it != entries.end(); ++it) {
                    if ((*it)->id == id_) {
                        (*it)->joined = false;
                        entries.erase(it);
                        break;
                    }
                }
            }
            state_.reset();
            id_ = 0;
        }
        // True while the listener is in the list.
        bool joined() const { return id_ != 0 && !state_.expired(); }

    private:
        friend class ListenerList;
        Membership(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Joins `handler`; keep the membership for as long as the listener should hear the list.
    [[nodiscard]] Membership join(std::function<void(Args...)> handler) {
        const std::uint64_t id = state_->nextId++;
        state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
        return Membership(state_, id);
    }

    // Calls every listener joined now, in join order (see the class comment for changes meanwhile).
    void deliver(Args... args) const {
        const auto snapshot = state_->entries;
        for (const auto& entry : snapshot) {
            if (entry->joined && entry->handler) entry->handler(args...);
        }
    }

    std::size_t size() const { return state_->entries.size(); }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace backend
