/*
 * Wires the match-end feature in two steps: one function registers signals, commands and mediators
 * in the context, the other creates the widgets on the canvas. The views built by the second are
 * of the types that the first pairs with mediators.
 */
#include "game/v2/MatchEndModule.h"

#include "emojichat/EmojiChatMediator.h"
#include "emojichat/EmojiChatView.h"
#include "emojichat/GetEmojiSignal.h"
#include "game/v2/EmojiChatCommand.h"
#include "game/v2/MatchEndSignals.h"
#include "game/v2/MatchSummaryFriendRequestCommand.h"
#include "game/v2/ScoreBoardMediator.h"
#include "game/v2/ScoreBoardView.h"
#include "game/v2/SendFriendRequestmatchsummaryCommand.h"
#include "ioc/CommandBinder.h"
#include "ioc/Injector.h"
#include "ioc/MediationBinder.h"

namespace com::tarnwickgames::game::v2 {

void mapMatchEndBindings(ioc::Context& context) {
    ioc::Injector& in = context.injectionBinder();
    // Singletons, so that whoever dispatches a signal and whoever listens to it get the same
    // instance.
    in.bind<SendFriendRequestmatchsummaryBtnEnableButtonSignal>().toSingleton();
    in.bind<FriendsListDataResponseSignal>().toSingleton();
    in.bind<MatchSummaryFriendRequestSignal>().toSingleton();
    in.bind<MatchSummaryFriendResponseSignal>().toSingleton();
    in.bind<emojichat::GetEmojiSignal>().toSingleton();

    // Three of the five signals start a command. The two response signals have none bound here, as
    // they carry answers back to listeners.
    context.commandBinder().bind<SendFriendRequestmatchsummaryBtnEnableButtonSignal>().to<SendFriendRequestmatchsummaryCommand>();
    context.commandBinder().bind<MatchSummaryFriendRequestSignal>().to<MatchSummaryFriendRequestCommand>();
    context.commandBinder().bind<emojichat::GetEmojiSignal>().to<EmojiChatCommand>();

    context.mediationBinder().bind<ScoreBoardView>().to<ScoreBoardMediator>();
    context.mediationBinder().bind<emojichat::EmojiChatView>().to<emojichat::EmojiChatMediator>();
}

void buildMatchEndWidgets(engine::GameObject& canvas) {
    emojichat::buildEmojiChat(canvas);
    buildScoreBoardView(canvas);
}

}  // namespace com::tarnwickgames::game::v2
