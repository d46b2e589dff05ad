/*
 * Carries a referral answer from the signal to the player model, the preferences and the panel.
 * inject must run before onRegister, which hands the injected canvas signal to the view and then
 * starts listening.
 */
#include "referral/ReferralMediator.h"

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "ioc/Injector.h"
#include "referral/ReferralSignals.h"

namespace com::tarnwickgames::referral {

void ReferralMediator::inject(ioc::Injector& in) {
    player = in.get<gamemodels::IPlayer>();
    showUICanvasSignal = in.get<uirootmanager::ShowUICanvasSignal>();
}

void ReferralMediator::onRegister() {
    // The view's Cancel cannot switch the canvas until it holds this signal.
    view().showUICanvasSignal = showUICanvasSignal;
    view().Initialize();
    listenTo<ReferralDataResponseSignal>(&ReferralMediator::OnReferralDataResponse);
}

void ReferralMediator::OnReferralDataResponse(const std::string& code, const std::optional<int>& claims,
                                              const std::optional<int>& users, const std::vector<Referral>& tiers) {
    player->setReferralCode(code);
    // Set on each answer, even one with no tiers.
    engine::Runtime::current().preferences().setInt("RefWatched", 1);
    if (view().YourReferralNameText) view().YourReferralNameText->setText(code);
    // An unknown count gives a blank text, not "0".
    if (view().YourReferralCountText) view().YourReferralCountText->setText(users ? std::to_string(*users) : "");
    view().ShowReferraldDataView(claims, users, tiers);
}

}  // namespace com::tarnwickgames::referral
