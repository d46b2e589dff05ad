#pragma once
// The autoplay's visit to the campaign: it opens the first campaign, unlocks the match the levels
// panel offers when it is locked, plays it, comes back to the campaign list after the scorecard,
// prints whether the target was reached, and leaves to the hub, reading the hub's coins around the
// unlock price and the reward.

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class CampaignTour : public AutoplayTour {
public:
    std::string_view name() const override { return "campaign"; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { Open, Listed, OpenLevels, Levels, Unlocked, Play, Back, Close, Done };
    Step waitOr(Autoplay& player, const std::string& reason);
    void next(Stage stage);

    Stage stage_ = Stage::Open;
    int waited_ = 0;
    int hubCoinsBefore_ = 0;
    int price_ = 0;
    int reward_ = 0;
    int target_ = 0;
    int matchesBefore_ = 0;
    bool reached_ = false;
    bool played_ = false;
    bool described_ = false;  // the levels panel's match is printed once
    std::string match_;  // the sides of the match played
};

}  // namespace app
