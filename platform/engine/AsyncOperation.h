#pragma once
// Progress of an asynchronous scene load or unload. A load's progress climbs to 0.9 over its
// load frames and holds there until activation is allowed; the activation builds the scene,
// after which progress is 1 and isDone() is true.

#include "engine/Event.h"

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, a finished load waits at 0.9 without activating its scene.
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Raised once, when the operation is done.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    void finish() {
        progress_ = 1.f;
        done_ = true;
        completed.invoke(*this);
    }
    float progress_ = 0.f;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace engine
