#pragma once
// Readable type names for error messages.

#include <string>
#include <typeindex>

namespace ioc {

// The demangled name of a type, e.g. "com::tarnwickgames::main::MainContext".
std::string typeName(std::type_index type);

// The same, demangled once per type: injection names its key on every resolution.
template <class T>
const std::string& typeName() {
    static const std::string name = typeName(std::type_index(typeid(T)));
    return name;
}

}  // namespace ioc
