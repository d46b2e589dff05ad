#pragma once
// Typed signals of zero to four arguments.
//
// Listeners run in the order they were added. Dispatch is re-entrant and tolerant:
// a listener added during a dispatch first runs on the next dispatch; a listener
// removed during a dispatch does not run again, even later in the same dispatch;
// a signal destroyed by one of its own listeners stops the dispatch cleanly.
// Single-threaded by design: everything runs on the main thread.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ioc {

// Identifies one added listener; pass it back to removeListener.
struct Listener {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {

// The part of a signal that a scoped listener needs to remove itself.
class SignalCore {
public:
    virtual ~SignalCore() = default;
    virtual void remove(std::uint64_t id) = 0;
};

// Identity of an (object, member function) pair, so removal by the same pair works.
struct MemberKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const MemberKey&) const = default;

    template <class T, class M>
    static MemberKey of(const T* object, M method) {
        static_assert(sizeof(M) <= sizeof(MemberKey::method), "unexpected member pointer size");
        MemberKey key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
};

}  // namespace detail

// Removes its listener when destroyed, unless the signal is already gone.
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(std::weak_ptr<detail::SignalCore> core, Listener listener)
        : core_(std::move(core)), listener_(listener) {}
    ScopedListener(ScopedListener&& other) noexcept
        : core_(std::move(other.core_)), listener_(std::exchange(other.listener_, {})) {}
    ScopedListener& operator=(ScopedListener&& other) noexcept {
        if (this != &other) {
            reset();
            core_ = std::move(other.core_);
            listener_ = std::exchange(other.listener_, {});
        }
        return *this;
    }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ~ScopedListener() { reset(); }

    // Removes the listener now.
    void reset() {
        if (listener_) {
            if (auto core = core_.lock()) core->remove(listener_.id);
        }
        core_.reset();
        listener_ = {};
    }
    bool active() const { return listener_ && !core_.expired(); }

private:
    std::weak_ptr<detail::SignalCore> core_;
    Listener listener_;
};

template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 4, "signals carry at most four arguments");

public:
    using Callback = std::function<void(const Args&...)>;

    Signal() : core_(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    virtual ~Signal() {
        // Destroyed by one of its own listeners: the running dispatch frees the core.
        if (core_->depth > 0) {
            core_->orphaned = core_->dirty = true;
            for (Slot& slot : core_->slots) slot.state = Slot::Dead;  // the rest of the dispatch skips them
            core_->selfKeep = core_;
        }
    }

    Listener addListener(Callback callback) { return add(std::move(callback), false, {}); }

    // Runs once, on the next dispatch, then is removed.
    Listener addOnce(Callback callback) { return add(std::move(callback), true, {}); }

    // Adds object->method as a listener; removeListener(object, method) removes it again.
    template <class T, class M>
    Listener addListener(T* object, M method) {
        return add([object, method](const Args&... args) { (object->*method)(args...); }, false,
                   detail::MemberKey::of(object, method));
    }

    template <class T, class M>
    Listener addOnce(T* object, M method) {
        return add([object, method](const Args&... args) { (object->*method)(args...); }, true,
                   detail::MemberKey::of(object, method));
    }

    // A listener that removes itself when the returned object goes away.
    [[nodiscard]] ScopedListener scoped(Callback callback) {
        return ScopedListener(core_, addListener(std::move(callback)));
    }
    [[nodiscard]] ScopedListener scopedOnce(Callback callback) {
        return ScopedListener(core_, addOnce(std::move(callback)));
    }

    void removeListener(Listener listener) { core_->remove(listener.id); }

    template <class T, class M>
    void removeListener(T* object, M method) {
        core_->removeKey(detail::MemberKey::of(object, method));
    }

    void removeAllListeners() { core_->removeAll(); }

    std::size_t listenerCount() const { return core_->count(); }

    void dispatch(const Args&... args) {
        Core* core = core_.get();
        ++core->depth;
        Slot* slots = core->slots.data();
        const std::size_t n = core->slots.size();  // no reallocation while dispatching: additions wait
        for (std::size_t i = 0; i < n; ++i) {
            Slot& slot = slots[i];
            if (slot.state != Slot::Live) {
                if (slot.state == Slot::Dead) continue;
                slot.state = Slot::Dead;  // a one-shot listener is gone before it runs
                core->dirty = true;
            }
            slot.callback(args...);
        }
        if (--core->depth == 0 && core->dirty) core->settle();
    }

private:
    // Hot part of a listener: what dispatch touches.
    struct Slot {
        enum State : unsigned char { Live, Once, Dead };
        Callback callback;
        State state;
    };
    // Cold part, in a parallel array: what removal touches.
    struct Meta {
        std::uint64_t id;
        detail::MemberKey key;
    };

    struct Core final : detail::SignalCore {
        std::vector<Slot> slots;
        std::vector<Meta> meta;
        std::vector<Slot> pendingSlots;  // added while dispatching
        std::vector<Meta> pending;
        std::uint64_t nextId = 1;
        int depth = 0;
        bool dirty = false;  // settle() has work: dead, pending or orphaned listeners
        bool orphaned = false;
        std::shared_ptr<Core> selfKeep;

        void remove(std::uint64_t id) override {
            if (id == 0) return;
            erase([id](const Meta& m) { return m.id == id; });
        }
        void removeKey(const detail::MemberKey& key) {
            erase([&key](const Meta& m) { return m.key == key; });
        }
        void removeAll() {
            erase([](const Meta&) { return true; });
        }
        template <class Pred>
        void erase(Pred pred) {
            for (std::size_t i = 0; i < pending.size(); ++i) {
                if (pred(pending[i])) pendingSlots[i].state = Slot::Dead;
            }
            for (std::size_t i = 0; i < meta.size(); ++i) {
                if (slots[i].state != Slot::Dead && pred(meta[i])) {
                    slots[i].state = Slot::Dead;
                    dirty = true;
                }
            }
            if (depth == 0) settle();
        }
        // Runs when no dispatch is under way: drops dead listeners, takes in the ones
        // added during the dispatch, and frees an orphaned core.
        void settle() {
            if (orphaned) {
                auto last = std::move(selfKeep);  // frees the core when this scope ends
                return;
            }
            for (std::size_t i = 0; i < pending.size(); ++i) {
                if (pendingSlots[i].state == Slot::Dead) continue;
                slots.push_back(std::move(pendingSlots[i]));
                meta.push_back(pending[i]);
            }
            pending.clear();
            pendingSlots.clear();
            if (dirty) {
                std::size_t kept = 0;
                for (std::size_t i = 0; i < slots.size(); ++i) {
                    if (slots[i].state == Slot::Dead) continue;
                    if (kept != i) {
                        slots[kept] = std::move(slots[i]);
                        meta[kept] = meta[i];
                    }
                    ++kept;
                }
                slots.resize(kept);
                meta.resize(kept);
                dirty = false;
            }
        }
        std::size_t count() const {
            std::size_t alive = 0;
            for (const Slot& s : pendingSlots) alive += s.state != Slot::Dead ? 1 : 0;
            for (const Slot& s : slots) alive += s.state != Slot::Dead ? 1 : 0;
            return alive;
        }
    };

    Listener add(Callback callback, bool once, detail::MemberKey key) {
        Core& core = *core_;
        Meta meta{core.nextId++, key};
        Slot slot{std::move(callback), once ? Slot::Once : Slot::Live};
        const bool dispatching = core.depth > 0;
        core.dirty |= dispatching;
        (dispatching ? core.pendingSlots : core.slots).push_back(std::move(slot));
        (dispatching ? core.pending : core.meta).push_back(meta);
        return Listener{meta.id};
    }

    std::shared_ptr<Core> core_;
};

namespace detail {
template <class... A>
std::tuple<A...> signalArgs(const Signal<A...>*);
}

// The argument list of a named signal type, as a tuple: SignalArgs<LoginResponseSignal> is std::tuple<bool>.
template <class S>
using SignalArgs = decltype(detail::signalArgs(static_cast<const S*>(nullptr)));

// True for Signal<...> and every class derived from one.
template <class S>
concept SignalType = requires { typename SignalArgs<S>; };

}  // namespace ioc
