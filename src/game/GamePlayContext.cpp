/*
 * Wires the match screen: signals to commands, views to mediators, and one match service shared by
 * the commands. A request leaves the mediator as a signal, runs its command and may come back as a
 * response signal, such as CheckReadyForGameResponseSignal after GetReadyForGameSignal. The
 * singleton bindings let sender and listener share one signal object.
 */
#include "game/GamePlayContext.h"

#include "game/GamePlayCardMediator.h"
#include "game/GamePlayCommands.h"
#include "game/GamePlayMediator.h"
#include "game/GamePlayService.h"
#include "game/GamePlaySignals.h"
#include "ioc/CommandBinder.h"
#include "ioc/MediationBinder.h"

namespace com::tarnwickgames::game {

void GamePlayContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    in.bind<ChallegeTurnFallBackResponseSignal>().toSingleton();
    in.bind<GetReadyForGameSignal>().toSingleton();
    // Two steps of one path: an emoji button sends SendEmojiSignal, and the mediator then
    // dispatches GetEmojiSignal, which runs EmojiChatCommand.
    in.bind<SendEmojiSignal>().toSingleton();
    in.bind<GetEmojiSignal>().toSingleton();
    in.bind<CheckMatchStatusSignal>().toSingleton();
    in.bind<CheckReadyForGameResponseSignal>().toSingleton();
    // A fresh shared instance for every match screen, heard by the root fallback command.
    in.unbind<FinishDataResponseSignal>();
    in.bind<FinishDataResponseSignal>().toSingleton().crossContext();
    in.bind<NotYourTurnSignal>().toSingleton();
    in.bind<CardPlayedResponseSignal>().toSingleton();

    ioc::CommandBinder& commands = commandBinder();
    commands.bind<GetReadyForGameSignal>().to<ReadyForGameCommand>();
    commands.bind<PlayCardSignal>().to<PlayCardCommand>();
    commands.bind<UpdateGameDataSignal>().to<UpdateMatchDataCommand>();
    commands.bind<ChallegeTurnFallBackSignal>().to<ChallengeFallbackCommand>();
    commands.bind<GetEmojiSignal>().to<EmojiChatCommand>();
    commands.bind<CheckMatchStatusSignal>().to<CheckMatchStatusCommand>();

    mediationBinder().bind<GamePlayView>().to<GamePlayMediator>();
    mediationBinder().bind<GamePlayCardView>().to<GamePlayCardMediator>();

    in.bind<IGamePlayService>().to<GamePlayService>().toSingleton();
}

}  // namespace com::tarnwickgames::game
