#pragma once
// Placement of a GameObject: local position, scale and Euler angles relative to its parent.
// World values compose position and scale down the parent chain (angles are stored, not
// composed: the UI is flat). On an object with a RectTransform the x and y of the local
// position follow from the anchored position and the parent's rectangle.

#include "engine/Vec3.h"

namespace engine {

class GameObject;
class RectTransform;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    // World position (screen pixels under a screen-space canvas).
    Vec3 position() const;
    void setPosition(Vec3 p);

    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    // The world scale: product of the local scales up the chain.
    Vec3 lossyScale() const;

    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }

    // Local point of this transform to world, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Copies local values (position, scale, angles) from another transform.
    void copyLocalFrom(const Transform& other);

private:
    friend class RectTransform;
    friend class GameObject;
    GameObject* owner_;
    RectTransform* rect_ = nullptr;
    Vec3 localPosition_{};
    Vec3 localScale_{1.f, 1.f, 1.f};
    Vec3 localEuler_{};
};

}  // namespace engine
