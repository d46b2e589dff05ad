#pragma once
// The autoplay's visit to the daily bonus before its matches: it claims the bonus when the panel has
// opened by itself, or opens it from the hub and claims when a day is claimable, printing the reward
// and the hub's coins before and after.

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class DailyBonusTour : public AutoplayTour {
public:
    std::string_view name() const override { return "daily bonus"; }
    When when() const override { return When::BeforeMatches; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { WaitForPanel, Open, WaitForCalendar, Claim, WaitForReward, CloseReward, Close, Report };
    Stage stage_ = Stage::WaitForPanel;
    int frames_ = 0;
    std::string coinsBefore_;
};

}  // namespace app
