/*
 * Numbers engine objects from one shared counter, copies included, starting at 1.
 */
#include "engine/Object.h"

namespace engine {
namespace {
int lastInstanceId = 0;
}

Object::Object() : instanceId_(++lastInstanceId) {}

Object::Object(const Object&) : Object() {}

}  // namespace engine
