#include "engine/Object.h"

namespace engine {
namespace {
int lastInstanceId = 0;
}

Object::Object() : instanceId_(++lastInstanceId), life_(std::make_shared<const char>('\0')) {}

Object::Object(const Object&) : Object() {}

}  // namespace engine
