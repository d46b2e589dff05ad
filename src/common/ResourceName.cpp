/*
 * Accepts a name only if each character is on a short ASCII list, which keeps '/' and '.' out of
 * joined paths: "../a" fails at its first character.
 */
#include "common/ResourceName.h"

namespace com::tarnwickgames::common {

bool isPlainResourceName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == ' ';
        if (!plain) return false;
    }
    return true;
}

}  // namespace com::tarnwickgames::common
