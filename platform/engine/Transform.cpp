/*
 * Converts between local and world placement by recursing through the owner's parents, applying
 * scale and offset but no rotation. Where a RectTransform is attached, x and y are derived from
 * its anchored position, and only z is read from localPosition_.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

Vec3 Transform::localPosition() const {
    if (rect_) return Vec3(rect_->anchorReference() + rect_->anchoredPosition(), localPosition_.z);
    return localPosition_;
}

void Transform::setLocalPosition(Vec3 p) {
    if (rect_) {
        // Inverse of localPosition(): with an anchor reference of 50, a local x of 70 is stored as
        // an anchored x of 20.
        rect_->setAnchoredPosition(p.xy() - rect_->anchorReference());
        localPosition_ = {0.f, 0.f, p.z};
    } else {
        localPosition_ = p;
    }
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().transformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(Vec3 p) {
    const GameObject* parent = owner_->parent();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(p) : p);
}

Vec3 Transform::lossyScale() const {
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().lossyScale().scaled(localScale_) : localScale_;
}

// Scale comes before the offset: local x 10 at world scale 2 and position 100 gives 120.
Vec3 Transform::transformPoint(Vec3 local) const { return position() + lossyScale().scaled(local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return (world - position()).dividedBy(lossyScale()); }

void Transform::copyLocalFrom(const Transform& other) {
    // The raw field is copied, so a RectTransform's anchored position is not carried over by this
    // call.
    localPosition_ = other.localPosition_;
    localScale_ = other.localScale_;
    localEuler_ = other.localEuler_;
}

}  // namespace engine
