/*
 * Wires the friends module: a dispatched request signal starts FriendChallengeActionCommand, the
 * two mediators attach to their views, and one service object answers for IFriendChallengeService.
 */
#include "friendchallenge/v2/FriendChallengeContext.h"

#include "friendchallenge/v2/FriendChallengeActionCommand.h"
#include "friendchallenge/v2/FriendChallengeMediator.h"
#include "friendchallenge/v2/FriendChallengeService.h"
#include "friendchallenge/v2/FriendChallengeSignals.h"
#include "friendchallenge/v2/FriendRequestMediator.h"

namespace com::tarnwickgames::friendchallenge::v2 {

void FriendChallengeContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // As singletons, the signals a mediator listens to are the same objects that others dispatch;
    // with a new instance per lookup, a dispatch would reach no listener.
    in.bind<FriendsListDataResponseSignal>().toSingleton();
    in.bind<FriendChallengeActionRequestSignal>().toSingleton();
    in.bind<FriendChallengeActionResponseSignal>().toSingleton();
    in.bind<TryRefreshAchievementsSignal>().toSingleton();

    commandBinder().bind<FriendChallengeActionRequestSignal>().to<FriendChallengeActionCommand>();

    mediationBinder().bind<FriendChallengeView>().to<FriendChallengeMediator>();
    mediationBinder().bind<FriendRequestView>().to<FriendRequestMediator>();

    in.bind<IFriendChallengeService>().to<FriendChallengeService>().toSingleton();
}

}  // namespace com::tarnwickgames::friendchallenge::v2
