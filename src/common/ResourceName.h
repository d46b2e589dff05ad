#pragma once
// Names from the backend and pushes (cards, levels, icons) end up in resource paths; only plain
// names reach the assets: letters, digits, '_', '-' and blanks, nothing else.

#include <string_view>

namespace com::tarnwickgames::common {

// True for a non-empty name of ASCII letters, digits, '_', '-' and ' ' only.
bool isPlainResourceName(std::string_view name);

}  // namespace com::tarnwickgames::common
