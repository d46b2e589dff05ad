#pragma once

#include <stdexcept>
#include <string>

namespace ioc {

// A dependency that no binding of the context (own or shared) provides.
// Caught by the binders: only the command or mediator being built fails.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ioc
