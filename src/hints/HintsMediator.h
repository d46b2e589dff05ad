#pragma once
// Opens the hint packs panel for its canvas type (fetching the packs each time), shows the packs and
// the guest's login offer, and applies a purchase's result to the player's coins and hints.

#include <memory>
#include <string>
#include <vector>

#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "hints/HintsSignals.h"
#include "hints/HintsView.h"
#include "mainmenu/v2/CanvasType.h"

namespace com::tarnwickgames::hints::v2 {

class HintsMediator : public common::UIMediatorFor<HintsView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void onEnableCanvas(const mainmenu::v2::CanvasType& type, const bool& enable);
    void GetHintsPack(const std::vector<Hints>& data, const int& TotalHints);
    void ShowPlayerValidation();
    void HintPackBuyResponse(const std::string& message, const int& hintValue, const int& coins, const std::string& response);

    // The hint token count last received, raised by each successful purchase.
    int AvailableHints = 0;

    // The attribution milestone of a successful purchase.
    static constexpr const char* kPurchaseToken = "hpk7b2";

private:
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<GetHintsSignal> getHintsSignal;
    HintsView::Links links_;
};

}  // namespace com::tarnwickgames::hints::v2
