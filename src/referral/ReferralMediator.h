#pragma once
// Shows the referral details on the panel: the code (kept in the older player model), the users
// joined, the tiers; and marks the referral details as seen ("RefWatched").

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamemodels/IPlayer.h"
#include "ioc/Mediator.h"
#include "referral/ReferralView.h"
#include "uirootmanager/CanvasUI.h"

namespace com::tarnwickgames::referral {

class ReferralMediator : public ioc::MediatorFor<ReferralView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;

    void OnReferralDataResponse(const std::string& code, const std::optional<int>& claims,
                                const std::optional<int>& users, const std::vector<Referral>& tiers);

private:
    std::shared_ptr<gamemodels::IPlayer> player;
    std::shared_ptr<uirootmanager::ShowUICanvasSignal> showUICanvasSignal;
};

}  // namespace com::tarnwickgames::referral
