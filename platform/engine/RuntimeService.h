#pragma once
// A per-runtime service that other layers add (tweens, the backend client's delivery):
// made on first use by Runtime::service<T>(), ticked every frame, destroyed with the runtime
// after the scenes.

namespace engine {

class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    // After the behaviours' updates, before routines resume.
    virtual void update() {}
    // After the behaviours' late updates.
    virtual void lateUpdate() {}
};

}  // namespace engine
