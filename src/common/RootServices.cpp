/*
 * Looks a service up in the first context's injection binder on each call and keeps no copy of its
 * own, so callers must test the result for null each time.
 */
#include "common/RootServices.h"

#include "backend/Client.h"
#include "device/Device.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::common {
namespace {

template <class T>
std::shared_ptr<T> fromRoot() {
    ioc::Context* root = ioc::Context::first();
    if (root == nullptr) return nullptr;
    // A binding that cannot be resolved counts as absent; exceptions of other types still reach
    // the caller.
    try {
        return root->injectionBinder().tryGet<T>();
    } catch (const ioc::InjectionError&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<backend::Client> rootClient() { return fromRoot<backend::Client>(); }

std::shared_ptr<device::Device> rootDevice() { return fromRoot<device::Device>(); }

}  // namespace com::tarnwickgames::common
