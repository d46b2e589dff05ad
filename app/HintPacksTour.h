#pragma once
// The autoplay's visit to the hint packs: it opens the panel from the hub, buys the first pack on
// offer, and reads the hub's coins and hints before and after, checking that they changed by exactly
// the pack's price and hints.

#include <string>
#include <string_view>

#include "StagedTour.h"

namespace app {

enum class HintPacksStage { Open, Listed, Buy, Bought, Close, Report, Done };

class HintPacksTour : public StagedTour<HintPacksStage> {
public:
    HintPacksTour() : StagedTour("hint packs", "HintsScreen/Body") {}
    std::string_view name() const override { return "hint packs"; }
    Step act(Autoplay& player) override;

private:
    using Stage = HintPacksStage;
    bool bought_ = false;
    int coinsBefore_ = 0, hintsBefore_ = 0;
    int price_ = 0, packHints_ = 0;
};

}  // namespace app
