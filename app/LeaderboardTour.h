#pragma once
// The autoplay's visit to the leaderboards: it opens them from the hub, chooses every board in the
// dropdown in turn and prints the player's rank and value on each (from the own-row bar, or the
// player's marked row in the top three), then closes the screen.

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class LeaderboardTour : public AutoplayTour {
public:
    std::string_view name() const override { return "leaderboards"; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { Open, WaitForList, Choose, Read, Close };
    Stage stage_ = Stage::Open;
    int frames_ = 0;
    int board_ = 0;
};

}  // namespace app
