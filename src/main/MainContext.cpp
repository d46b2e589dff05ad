/*
 * Wires what the whole program shares: backend and device objects, signals, models, services,
 * commands and the mediators of the root's views. mapBindings fills the binders, and launch later
 * resolves from them, so the bindings must be made first. Bindings marked crossContext are offered
 * to the other modules' contexts as well. Dispatching a signal that is bound to a command runs
 * that command, which fetches its models, services and signals through inject, so those need a
 * binding by the time it runs. Where no engine or started host is present, the parts that depend
 * on it are skipped.
 */
#include "main/MainContext.h"

#include "async/AsyncSignals.h"
#include "asyncloader/AsyncLoaderMediator.h"
#include "asyncloader/AsyncLoaderView.h"
#include "async/IGameStateHandler.h"
#include "customoffers/CustomOffersCommand.h"
#include "customoffers/CustomOffersService.h"
#include "data/Player.h"
#include "deck/DeckCommands.h"
#include "deck/DeckSignals.h"
#include "deck/IDeckService.h"
#include "fallback/FallBackMediator.h"
#include "fallback/FallBackSignals.h"
#include "fallback/FallBackView.h"
#include "game/GamePlayService.h"
#include "game/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/ChallengeInfo.h"
#include "gamemodels/MatchCompletedInfo.h"
#include "gamemodels/MatchData.h"
#include "gamemodels/Player.h"
#include "gamemodels/PlayerData.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "login/IAuthenticationInfo.h"
#include "main/BackendMessageListenerMediator.h"
#include "main/BackendMessageListenerView.h"
#include "main/FallBackCommand.h"
#include "main/GetPlayerInfoCommand.h"
#include "main/IPlayerService.h"
#include "main/MainSignals.h"
#include "main/UpdateMatchDataCommand.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "notification/FailureMessageMediator.h"
#include "notification/FailureMessageView.h"
#include "notification/SendFailureMessageSignal.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::main {
namespace {

// The comma fold makes one singleton binding per listed type, in list order, so bindShared<A,
// B>(in) equals two separate bind statements. A single instance per type matters: a dispatcher and
// a listener holding different objects of the same signal type would never meet.
template <class... Signals>
void bindShared(ioc::Injector& in) {
    (in.bind<Signals>().toSingleton().crossContext(), ...);
}

// Replaces any earlier binding with the root's shared one.
template <class... Signals>
void rebindShared(ioc::Injector& in) {
    ((in.unbind<Signals>(), in.bind<Signals>().toSingleton().crossContext()), ...);
}

}  // namespace

// Models and services are bound by interface, so users such as the commands depend on the
// interface and the concrete class can be changed here alone. Since the stateful models are single
// shared objects, what one module writes is what the others read.
void MainContext::mapBindings() {
    ioc::Injector& in = injectionBinder();

    // The platform's backend client and device services, for every module's services.
    if (auto* runtime = engine::Runtime::currentOrNull()) {
        // Client and device are taken from the host as they are, so they are bound only after it
        // has started. Without it this context gives the two types no binding, and whatever
        // resolves them must cope with that.
        if (auto& host = runtime->service<hosting::Host>(); host.started()) {
            in.bind<backend::Client>().toValue(host.client()).crossContext();
            in.bind<device::Device>().toValue(host.device()).crossContext();
        }
    }

    // Pairs each view class with the class that mediates it, so a view of that type gets its
    // mediator without knowing about it.
    mediationBinder().bind<asyncloader::AsyncLoaderView>().to<asyncloader::AsyncLoaderMediator>();
    mediationBinder().bind<BackendMessageListenerView>().to<BackendMessageListenerMediator>();
    mediationBinder().bind<fallback::FallBackView>().to<fallback::FallBackMediator>();

    // The list mixes the signals of MainSignals.h with some from other modules, such as fallback,
    // matchmaking and notification. Five of them are tied to commands further down: those for
    // match data, the player record, the expired fallback, the initial requests and the custom
    // offers.
    bindShared<UpdateMatchDataSignal, fallback::FallBackSignal, fallback::DisableFallBackSignal,
               GetPlayerInfoRequestSignal, FallBackReadyToDispatchSignal, LoadSceneAsyncRequestSignal,
               UnLoadSceneRequestSignal, ShowScoreBoardSignal, ShowChallengeRequestSignal,
               ShowFriendRequestDataSignal, ShowAchievementsClaimSignal, FriendChallengePlaySignal,
               GetFriendsListSignal, RejectChallengeRequestSignal, ClearMatchDataSignal, ClearDataSignal,
               AcceptFriedRequestSignal, RejectFriedRequestSignal, GettingCustomOffersListSignal, OnReplayGameSignal,
               GetAchievementRechableData, matchmaking::OnShowMatchMakingSignal, spalsh::EnableSplashSignal,
               async::InitializeScenesSignal, async::ProgressValueStatusSignal, InitializeRequestsSignal,
               mainmenu::v2::UICanvasTypeSignal, ApplicableAchievementRequestSignal, OnEnableMatchMakingSignal,
               notification::SendFailureMessageSignal, MissionChallenegPlaySignal, MissionCreateTournamentSignal,
               RateMeEnableSignal, DisabledExitPopupSignal>(in);
    // What the fallback command hands to the first-generation match screen; a match context rebinds
    // the finish answer's signal when it starts.
    bindShared<game::PlayRandomCardSignal, game::FinishMatchSignal, game::FinishDataResponseSignal>(in);
    // Unlike the other services bound in this class, this one is not crossContext: it serves the
    // root's own commands, such as FallBackCommand.
    in.bind<game::IGamePlayService>().to<game::GamePlayService>().toSingleton();

    v2_Bindings();

    in.bind<IPlayerService>().to<PlayerService>().toSingleton().crossContext();
    // toValue shares an object that is built right here, while the toSingleton bindings name a
    // class and leave its construction to the injector.
    in.bind<gamemodels::IChallengeInfo>().toValue(std::make_shared<gamemodels::ChallengeInfo>()).crossContext();
    in.bind<gamemodels::IMatchCompletedInfo>()
        .toValue(std::make_shared<gamemodels::MatchCompletedInfo>())
        .crossContext();
    in.bind<login::IAuthenticationInfo>().toValue(std::make_shared<login::AuthenticationInfo>()).crossContext();
    in.bind<gamemodels::IMatchData>().toValue(std::make_shared<gamemodels::MatchData>()).crossContext();
    // Two player models live side by side: this older cache, and data::IPlayer below, which a
    // player record must fill to count as read. GetPlayerInfoCommand fills both.
    in.bind<gamemodels::IPlayer>().toValue(std::make_shared<gamemodels::Player>()).crossContext();
    in.bind<gamemodels::IPlayerData>().to<gamemodels::PlayerData>().toSingleton().crossContext();
    // GetPlayerInfoCommand asks this handler for the current state to tell a sign-in from a later
    // refresh.
    in.bind<async::IGameStateHandler>().to<async::GameStateHandler>().toSingleton().crossContext();
    in.bind<data::IPlayer>().to<data::Player>().toSingleton().crossContext();
    in.bind<game::v2::IMatchInfo>().to<game::v2::MatchInfo>().toSingleton().crossContext();

    ioc::CommandBinder& commands = commandBinder();
    // Two signals lead to the same command, so the record is handled alike whichever of them is
    // raised.
    commands.bind<InitializeRequestsSignal>().to<GetPlayerInfoCommand>().inSequence();
    commands.bind<GetPlayerInfoRequestSignal>().to<GetPlayerInfoCommand>();
    // The text carried by the signal arrives as the fallBackId of FallBackCommand::execute.
    commands.bind<FallBackReadyToDispatchSignal>().to<FallBackCommand>();
    commands.bind<UpdateMatchDataSignal>().to<UpdateMatchDataCommand>();
    commands.bind<GettingCustomOffersListSignal>().to<customoffers::CustomOffersCommand>();
    // What the offers command needs, until the offers panel's context binds its own.
    bindShared<customoffers::CustomOfferDataSignal>(in);
    in.bind<customoffers::ICustomOffersService>().to<customoffers::CustomOffersService>().toSingleton().crossContext();

    // These types may already have a binding when the root is set up, so each is unbound before it
    // is bound again. A signal object fetched earlier would not be the one bound here, and its
    // listeners would miss later dispatches; this has to run before the deck's users resolve their
    // signals.
    rebindShared<deck::UpdateItemSignal, deck::DeckUpdateResponseSignal, deck::GetCardInfoSignal,
                 deck::GetCardInfoSignalResponse, deck::CardDetailsSignal, deck::DeckReplaceCardSignal,
                 deck::DeckOldCardSignal, deck::GetCardUpgradeSignal, deck::CardUpgradeResponseSignal, deck::CardUpgradeRefusedSignal,
                 deck::updateHudDataSignal, deck::DisableCardInfoPopupSignal, deck::DisableCardInfoViewDSignal,
                 deck::DisableUseViewDSignal, deck::DisableDeckViewSignal, deck::ShowUpgradeCardMessageSignal,
                 deck::UnlockedCardRequestSignal, deck::UnlockedCardResponseSignal, deck::UpdateDeckTutorialSignal,
                 deck::DisableLockedViewSignal, deck::TutorialDescriptionSignal, deck::GetLogOutDeckSignal,
                 deck::GetDeckDataSignal>(in);
    bindShared<deck::UpdateDeckSignal>(in);
    // Comes after the rebinding above, so the deck commands are tied to signals whose final
    // bindings are in place.
    commands.bind<deck::UpdateDeckSignal>().to<deck::UpdateDeckCommand>();
    // Here a response starts a command: CardInfoCommand runs on GetCardInfoSignalResponse, while
    // GetCardInfoSignal itself has no command in this context.
    commands.bind<deck::GetCardInfoSignalResponse>().to<deck::CardInfoCommand>();
    commands.bind<deck::GetCardUpgradeSignal>().to<deck::GetCardUpgradeCommand>();
    commands.bind<deck::UnlockedCardRequestSignal>().to<deck::UnlockCardCommand>();

    mediationBinder().bind<notification::FailureMessageView>().to<notification::FailureMessageMediator>();

    in.bind<deck::IDeckService>().to<deck::DeckService>().toSingleton().crossContext();
}

// Starts the notice about unsaved progress. The client is checked for null as well, because the
// notice takes it by reference and subscribes in its constructor. The banner signal comes from the
// shared binding, so the notice raises the same object that other modules can listen to. Without a
// started host the member stays null.
void MainContext::launch() {
    if (auto* runtime = engine::Runtime::currentOrNull()) {
        if (auto& host = runtime->service<hosting::Host>(); host.started() && host.client()) {
            progressSaveNotice_ = std::make_unique<ProgressSaveNotice>(
                *host.client(), injectionBinder().get<notification::SendFailureMessageSignal>());
        }
    }
}

// mapBindings calls this once; a second call would bind the same interface again.
void MainContext::v2_Bindings() {
    injectionBinder().bind<matchmaking::IChallenge>().to<matchmaking::Challenge>().toSingleton().crossContext();
}

}  // namespace com::tarnwickgames::main
