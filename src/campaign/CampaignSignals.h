#pragma once
// The campaign module's signals, singletons of its own context.

#include <string>
#include <vector>

#include "campaign/CampaignRecords.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::campaign::v2 {

// Asks for the campaign list: starts GetCampaignsCommand.
struct GetCampaignsListSignal : ioc::Signal<> {};
// The campaigns of a list answer.
struct CampaignDataSignal : ioc::Signal<std::vector<Campaign>> {};
// Opens the levels panel on one campaign.
struct CampaignLevelsDataSignal : ioc::Signal<Campaign> {};
// Asks to unlock one match: starts UnlockCampaignCommand.
struct UnlockCampaignSignal : ioc::Signal<UnlockCampaign> {};
// The unlock answer's message, and whether the unlock succeeded.
struct UnlockCampaignResponseSignal : ioc::Signal<std::string, bool> {};
// Starts the given campaign match.
struct CampaignPlaySignal : ioc::Signal<matches> {};
struct GetLogoutCampaignsSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::campaign::v2
