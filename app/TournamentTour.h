#pragma once
// The autoplay's visit to the tournaments: it joins an open regular tournament, plays its match,
// opens its leaderboard, creates a private tournament through the form and finds it again by its
// code, and claims a finished tournament's reward, reading the coins around the fee and the reward.

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class TournamentTour : public AutoplayTour {
public:
    std::string_view name() const override { return "tournaments"; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { Open, Listed, Join, Joined, Play, Back, Leaderboard, CloseLeaderboard, OpenForm, FillForm,
                       Created, Search, Found, OpenFinished, Finished, Claimed, Close, Done };
    Step waitOr(Autoplay& player, const std::string& reason);
    void next(Stage stage);

    Stage stage_ = Stage::Open;
    int waited_ = 0;
    std::string card_;      // the path of the card acted on
    std::string joined_;    // the tournament joined
    std::string code_;      // the created tournament's code
    int coinsBefore_ = 0;
    int amount_ = 0;        // the fee paid or the reward claimed
    bool pressedPrivate_ = false, pressedCreate_ = false;
};

}  // namespace app
