#pragma once
// The platform services the root context shares (backend client, device sinks), for the shell's
// static helpers that are called from anywhere and cannot be injected.

#include <memory>

namespace backend {
class Client;
}
namespace device {
struct Device;
}

namespace com::tarnwickgames::common {

// The root context's backend client, or nullptr when no root context binds one.
std::shared_ptr<backend::Client> rootClient();
// The root context's device services, or nullptr when no root context binds them.
std::shared_ptr<device::Device> rootDevice();

}  // namespace com::tarnwickgames::common
