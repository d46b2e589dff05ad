#pragma once
// The autoplay's visit to the daily missions after its matches: it opens the panel from the hub,
// prints the day's missions, claims every mission that offers its claim (one line for each answer),
// and prints the hub's coins before and after beside the coin rewards of the paid claims.

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class DailyMissionsTour : public AutoplayTour {
public:
    std::string_view name() const override { return "daily missions"; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { Open, WaitForList, Claim, WaitForAnswer, WaitForPopup, Close, Leave };
    Stage stage_ = Stage::Open;
    int frames_ = 0;
    int claims_ = 0;
    int paid_ = 0;          // coin rewards of the claims the backend paid
    int pendingCoins_ = 0;  // the coin reward of the claim waiting for its answer
    std::string coinsBefore_;
};

}  // namespace app
