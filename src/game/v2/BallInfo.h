#pragma once
// One finished ball: the runs it gave and the two cards that decided it.

#include <string>

namespace com::tarnwickgames::game::v2 {

struct BallInfo {
    int run = 0;           // a negative value is a wicket
    std::string bowlCard;  // bowling card name
    std::string batCard;   // batting card name

    // True when the ball took a wicket.
    bool isWicket() const { return run < 0; }

    bool operator==(const BallInfo&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
