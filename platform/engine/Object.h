#pragma once
// Base of every engine object (game objects and components): a unique instance id for the
// run and a liveness token that weak references (engine::Ref) watch.

#include <memory>

namespace engine {

class Object {
public:
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    // Unique within the run; never reused.
    int instanceId() const { return instanceId_; }
    // Expires when the object's memory is released; engine::Ref uses it.
    std::weak_ptr<const void> lifeToken() const { return life_; }

protected:
    Object();
    // A copy is a new object: new id, new token.
    Object(const Object&);

private:
    int instanceId_;
    std::shared_ptr<const char> life_;
};

}  // namespace engine
