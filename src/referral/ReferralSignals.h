#pragma once
// The referral module's signals.

#include <optional>
#include <string>
#include <vector>

#include "ioc/Signal.h"
#include "referral/Referral.h"

namespace com::tarnwickgames::referral {

// Asks for the referral details: starts ReferralCommand. Nothing in the client raises it yet.
struct GetReferralListSignal : ioc::Signal<> {};
// Referral code, claims made, users joined (either may be unknown) and the gift tiers.
struct ReferralDataResponseSignal
    : ioc::Signal<std::string, std::optional<int>, std::optional<int>, std::vector<Referral>> {};

}  // namespace com::tarnwickgames::referral
