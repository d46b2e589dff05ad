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
    // Expires when the object's memory is released; engine::Ref uses it. Made on first use: most
    // objects are never referenced, and a scene makes thousands of them in one frame.
    std::weak_ptr<const void> lifeToken() const {
        if (!life_) life_ = std::make_shared<const char>('\0');
        return life_;
    }

protected:
    Object();
    // A copy is a new object: new id, new token.
    Object(const Object&);

private:
    int instanceId_;
    mutable std::shared_ptr<const char> life_;
};

}  // namespace engine
