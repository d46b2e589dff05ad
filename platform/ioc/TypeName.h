#pragma once
// Readable type names for error messages.

#include <string>
#include <typeindex>

namespace ioc {

// The demangled name of a type, e.g. "com::tarnwickgames::main::MainContext". Demangling is
// slow (a few thousand instructions): the binders keep the type and name it only in a message.
std::string typeName(std::type_index type);

// The same, demangled once per type, for code that names a type on every call.
template <class T>
const std::string& typeName() {
    static const std::string name = typeName(std::type_index(typeid(T)));
    return name;
}

}  // namespace ioc
