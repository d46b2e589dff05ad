#pragma once
// Base of the shell's single components (audio manager, share component): one recorded
// instance per class, found or made on demand through agent().
//
//   class AudioManager : public GenericSingleton<AudioManager> { protected: void awake() override; };
//
// Derived classes extend awake() (the base does nothing) and, when they override onDestroy(),
// call the base so the recorded instance is cleared.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ioc/TypeName.h"

namespace com::tarnwickgames::common {

template <class T>
class GenericSingleton : public engine::Behaviour {
public:
    // The recorded instance; when it is unset or destroyed, an existing T in the loaded scenes,
    // else a new object named after T carrying a new T. Needs a current engine runtime.
    static T& agent() {
        if (T* recorded = instance_.get()) return *recorded;
        T* found = engine::GameObject::findObjectOfType<T>(true);
        if (!found) found = &engine::GameObject::create(shortName()).template addComponent<T>();
        instance_ = engine::Ref<T>(found);
        return *found;
    }
    // The recorded instance, or nullptr.
    static T* recorded() { return instance_.get(); }

protected:
    GenericSingleton() = default;
    GenericSingleton(const GenericSingleton& other) : engine::Behaviour(other) {}

    void awake() override {}
    void onDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }

    // Records `self` unless another live instance is recorded already; true when recorded.
    static bool record(T& self) {
        if (instance_) return instance_.get() == &self;
        instance_ = engine::Ref<T>(&self);
        return true;
    }

private:
    static std::string shortName() {
        std::string name = ioc::typeName<T>();
        const auto cut = name.rfind("::");
        return cut == std::string::npos ? name : name.substr(cut + 2);
    }

    inline static engine::Ref<T> instance_;
};

}  // namespace com::tarnwickgames::common
