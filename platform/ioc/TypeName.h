#pragma once
// Readable type names for error messages.

#include <string>
#include <typeindex>

namespace ioc {

// The demangled name of a type, e.g. "com::tarnwickgames::main::MainContext".
std::string typeName(std::type_index type);

template <class T>
std::string typeName() {
    return typeName(std::type_index(typeid(T)));
}

}  // namespace ioc
