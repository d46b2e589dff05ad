#pragma once
// The autoplay's visit to the achievements panel after its matches: it claims every achievement the
// panel offers, one at a time, printing each reward, and the hub's coins before and after.

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class AchievementsTour : public AutoplayTour {
public:
    std::string_view name() const override { return "achievements"; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { Open, WaitForList, Claim, WaitForReward, CloseReward, Close };
    Stage stage_ = Stage::Open;
    int frames_ = 0;
    int claimed_ = 0;
    std::string coinsBefore_;
};

}  // namespace app
