/*
 * Gives each message between modules a type of its own; the template arguments are the values a
 * dispatch supplies and a listener receives, in that order. Bindings go by type, so signals with
 * equal arguments, even those carrying nothing, remain separate channels. The structs add no
 * members, so their behaviour is that of ioc::Signal, and MainContext binds each as a shared
 * singleton.
 */
#pragma once
// Shared signals of the root context that belong to no other module.

#include <memory>
#include <string>
#include <vector>

#include "game/v2/AchievementReachableObject.h"
#include "gamemodels/MatchInfo.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::main {

// UpdateMatchDataCommand receives this value but works on the shared match record instead.
struct UpdateMatchDataSignal : ioc::Signal<gamemodels::MatchInfo> {};
struct GetPlayerInfoRequestSignal : ioc::Signal<> {};
// Carries the step id, such as "playCard", which FallBackCommand compares exactly, case included.
struct FallBackReadyToDispatchSignal : ioc::Signal<std::string> {};
struct LoadSceneAsyncRequestSignal : ioc::Signal<std::string, bool> {};
// Scene name, a second text, and a signal to raise when done.
struct UnLoadSceneRequestSignal : ioc::Signal<std::string, std::string, std::shared_ptr<ioc::Signal<>>> {};
struct ShowScoreBoardSignal : ioc::Signal<std::string> {};
// Both values are plain text, so swapped arguments still compile; dispatcher and listener must
// agree on their order.
struct ShowChallengeRequestSignal : ioc::Signal<std::string, std::string> {};
struct ShowFriendRequestDataSignal : ioc::Signal<std::string, std::string> {};
struct ShowAchievementsClaimSignal : ioc::Signal<std::string, std::string> {};
struct FriendChallengePlaySignal : ioc::Signal<> {};
struct GetFriendsListSignal : ioc::Signal<> {};
struct RejectChallengeRequestSignal : ioc::Signal<std::string> {};
struct ClearMatchDataSignal : ioc::Signal<> {};
struct ClearDataSignal : ioc::Signal<> {};
struct AcceptFriedRequestSignal : ioc::Signal<std::string> {};
struct RejectFriedRequestSignal : ioc::Signal<std::string> {};
struct GettingCustomOffersListSignal : ioc::Signal<> {};
struct OnReplayGameSignal : ioc::Signal<> {};
struct GetAchievementRechableData : ioc::Signal<std::vector<game::v2::AchievementReachableObject>> {};
struct InitializeRequestsSignal : ioc::Signal<> {};
struct ApplicableAchievementRequestSignal : ioc::Signal<> {};
struct OnEnableMatchMakingSignal : ioc::Signal<bool> {};
struct MissionChallenegPlaySignal : ioc::Signal<> {};
struct MissionCreateTournamentSignal : ioc::Signal<> {};
struct RateMeEnableSignal : ioc::Signal<> {};
struct DisabledExitPopupSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::main
