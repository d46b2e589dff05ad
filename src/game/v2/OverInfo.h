#pragma once
// One over of an innings: its balls in the order they were bowled and the runs they gave.

#include <vector>

#include "game/v2/BallInfo.h"

namespace com::tarnwickgames::game::v2 {

struct OverInfo {
    std::vector<BallInfo> balls;
    int totalRuns = 0;  // runs of the balls so far; wickets add nothing

    // Appends a ball; its runs count towards the over unless it is a wicket.
    void AddBall(const BallInfo& info) {
        balls.push_back(info);
        if (info.run >= 0) totalRuns += info.run;
    }

    // The balls bowled, oldest first.
    const std::vector<BallInfo>& Balls() const { return balls; }
};

}  // namespace com::tarnwickgames::game::v2
