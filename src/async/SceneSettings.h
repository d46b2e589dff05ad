#pragma once
// The scenes loaded one after the other after sign-in, in load order.

#include <string>
#include <vector>

namespace com::tarnwickgames::async {

struct SceneSettings {
    std::vector<std::string> ScenesOrder;
};

}  // namespace com::tarnwickgames::async
