/*
 * Reads the object's local angles once at start, then adds to y each frame and writes all three
 * back: a 0.02 second frame turns it 2 degrees.
 */
#include "common/Rotate.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::common {

void Rotate::start() { angles_ = gameObject().transform().localEulerAngles(); }

void Rotate::update() {
    angles_.y += DegreesPerSecond * runtime().time().deltaTime();
    gameObject().transform().setLocalEulerAngles(angles_);
}

}  // namespace com::tarnwickgames::common
