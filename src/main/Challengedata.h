#pragma once
// A record of the player who moves next in a challenge; kept for older scenes, nothing fills it.

#include <string>

namespace com::tarnwickgames::main {

struct Challengedata {
    std::string nextPlayer;
};

}  // namespace com::tarnwickgames::main
