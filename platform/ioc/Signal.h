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
#include <new>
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

// A listener's callable, kept in place when it is small (lambdas with a few captures, bound member
// functions, a std::function), on the heap otherwise. Running it is one indirect call with no empty check,
// which is most of what a dispatch to one listener costs beyond the call itself.
template <class... Args>
class Delegate {
    static constexpr std::size_t kInPlace = 4 * sizeof(void*);

    template <class Fn>
    static constexpr bool fitsInPlace = sizeof(Fn) <= kInPlace && alignof(Fn) <= alignof(void*) &&
                                        std::is_nothrow_move_constructible_v<Fn>;

public:
    template <class F>
    explicit Delegate(F&& callable) {
        using Fn = std::decay_t<F>;
        if constexpr (fitsInPlace<Fn>) {
            ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(callable));
            invoke_ = [](void* at, const Args&... args) { (void)std::invoke(*std::launder(static_cast<Fn*>(at)), args...); };
            manage_ = [](void* to, void* from) noexcept {
                Fn* source = std::launder(static_cast<Fn*>(from));
                if (to != nullptr) ::new (to) Fn(std::move(*source));
                source->~Fn();
            };
        } else {
            ::new (static_cast<void*>(storage_)) Fn*(new Fn(std::forward<F>(callable)));
            invoke_ = [](void* at, const Args&... args) { (void)std::invoke(**std::launder(static_cast<Fn**>(at)), args...); };
            manage_ = [](void* to, void* from) noexcept {
                Fn** source = std::launder(static_cast<Fn**>(from));
                if (to != nullptr) {
                    ::new (to) Fn*(*source);
                } else {
                    delete *source;
                }
            };
        }
    }
    Delegate(Delegate&& other) noexcept : invoke_(other.invoke_), manage_(std::exchange(other.manage_, nullptr)) {
        if (manage_ != nullptr) manage_(storage_, other.storage_);
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            reset();
            invoke_ = other.invoke_;
            manage_ = std::exchange(other.manage_, nullptr);
            if (manage_ != nullptr) manage_(storage_, other.storage_);
        }
        return *this;
    }
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    ~Delegate() { reset(); }

    void operator()(const Args&... args) { invoke_(storage_, args...); }

private:
    void reset() noexcept {
        if (manage_ != nullptr) std::exchange(manage_, nullptr)(nullptr, storage_);
    }

    using Invoke = void (*)(void*, const Args&...);
    using Manage = void (*)(void* to, void* from) noexcept;  // moves into `to`, or destroys when it is null
    Invoke invoke_ = nullptr;
    Manage manage_ = nullptr;
    alignas(void*) unsigned char storage_[kInPlace];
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
    // What addListener, addOnce and scoped take: a Callback, or any callable a Callback could hold.
    template <class F>
    static constexpr bool isListener = std::is_invocable_v<std::decay_t<F>&, const Args&...>;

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

    template <class F>
        requires isListener<F>
    Listener addListener(F&& callback) {
        return add(std::forward<F>(callback), false, {});
    }

    // Runs once, on the next dispatch, then is removed.
    template <class F>
        requires isListener<F>
    Listener addOnce(F&& callback) {
        return add(std::forward<F>(callback), true, {});
    }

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
    template <class F>
        requires isListener<F>
    [[nodiscard]] ScopedListener scoped(F&& callback) {
        return ScopedListener(core_, addListener(std::forward<F>(callback)));
    }
    template <class F>
        requires isListener<F>
    [[nodiscard]] ScopedListener scopedOnce(F&& callback) {
        return ScopedListener(core_, addOnce(std::forward<F>(callback)));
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
        // Nested dispatches put back the depth they found, so the outer value needs no reload.
        const int outer = core->depth;
        core->depth = outer + 1;
        // No reallocation while dispatching (additions wait), so the bounds hold for the whole loop.
        for (Slot *slot = core->slots.data(), *end = slot + core->slots.size(); slot != end; ++slot) {
            if (slot->state != Slot::Live) [[unlikely]] {
                if (slot->state == Slot::Dead) continue;
                slot->state = Slot::Dead;  // a one-shot listener is gone before it runs
                core->dirty = true;
            }
            slot->callback(args...);
        }
        core->depth = outer;
        if (outer == 0 && core->dirty) [[unlikely]] core->settle();
    }

private:
    // Hot part of a listener: what dispatch touches.
    struct Slot {
        enum State : unsigned char { Live, Once, Dead };
        detail::Delegate<Args...> callback;
        State state;
    };
    // Cold part, in a parallel array: what removal touches.
    struct Meta {
        std::uint64_t id;
        detail::MemberKey key;
    };

    struct Core final : detail::SignalCore {
        // What dispatch touches comes first, in one cache line.
        std::vector<Slot> slots;
        int depth = 0;
        bool dirty = false;  // settle() has work: dead, pending or orphaned listeners
        bool orphaned = false;
        std::vector<Meta> meta;
        std::vector<Slot> pendingSlots;  // added while dispatching
        std::vector<Meta> pending;
        std::uint64_t nextId = 1;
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
                slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.end());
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

    template <class F>
    Listener add(F&& callback, bool once, detail::MemberKey key) {
        Core& core = *core_;
        Meta meta{core.nextId++, key};
        Slot slot{detail::Delegate<Args...>(std::forward<F>(callback)), once ? Slot::Once : Slot::Live};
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
