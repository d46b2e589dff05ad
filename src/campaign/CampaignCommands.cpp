/*
 * Turns campaign request signals into backend calls and publishes the answers on other signals.
 * inject runs before execute, fetching the service and signals after the base class has fetched
 * its own; execute then passes the request and an answer callback to await.
 */
#include "campaign/CampaignCommands.h"

#include "common/JsonValues.h"

namespace com::tarnwickgames::campaign::v2 {

void GetCampaignsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ICampaignService>();
    campaignDataSignal = in.get<CampaignDataSignal>();
    getLogoutCampaignsSignal = in.get<GetLogoutCampaignsSignal>();
}

void GetCampaignsCommand::execute() {
    // The callback uses the command's members, so the command must stay alive until the answer
    // arrives. It also expects the response to carry data.
    await(service->GetCampaign(), [this](const common::v2::ServiceResponse& response) {
        campaignDataSignal->dispatch(CampaignList::fromJson(response.responseData.value()).campaigns);
    });
}

void UnlockCampaignCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<ICampaignService>();
    unlockCampaignResponseSignal = in.get<UnlockCampaignResponseSignal>();
}

void UnlockCampaignCommand::execute(UnlockCampaign unlockCampaign) {
    await(service->UnlockCampaign(unlockCampaign), [this](const common::v2::ServiceResponse& response) {
        const auto& answer = response.responseData.value();
        // A missing match, such as "Success" with a capital, is sent on as false together with the
        // message.
        unlockCampaignResponseSignal->dispatch(common::json_values::text(answer, "Message"),
                                               common::json_values::text(answer, "Response") == "success");
    });
}

}  // namespace com::tarnwickgames::campaign::v2
