#pragma once
// One side's name and final score, filled by the client at the end of a match (not on the wire).

#include <string>

namespace com::tarnwickgames::game::v2 {

struct ScoreSummary {
    std::string name;
    int score = 0;

    bool operator==(const ScoreSummary&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
