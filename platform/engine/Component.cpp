/*
 * Forwards lookups to the owning object, which must be set, and queues destruction with the
 * runtime.
 */
#include "engine/Component.h"

#include "engine/Runtime.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::destroy() {
    // A repeated request is dropped, so the component is queued once.
    if (destroyRequested_ || !owner_) return;
    destroyRequested_ = true;
    owner_->runtime().queueDestroy(*this);
}

void Component::remapReferences(const ReferenceMap&) {}

}  // namespace engine
