#pragma once
// One password change as the form sends it.

#include <string>

namespace com::tarnwickgames::settings::v2 {

struct ChangePasswordData {
    std::string oldP;
    std::string newP;
};

}  // namespace com::tarnwickgames::settings::v2
