/*
 * Wires the path of a friend or challenge answer. Raising one of the four request signals runs its
 * command, which calls the shared service and, on success, dispatches the matching response signal
 * where there is one. The bootstrap creates the context when it wakes, and mapBindings fills it.
 */
#include "friendRequest/v2/FriendRequestContext.h"

#include "friendRequest/v2/FriendRequestCommands.h"
#include "friendRequest/v2/FriendRequestService.h"
#include "friendchallenge/v2/FriendRequestMediator.h"
#include "friendchallenge/v2/FriendRequestView.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::friendRequest::v2 {

namespace {

template <class S>
void bindShared(ioc::Injector& in) {
    // Drops an earlier binding of the same type first, so that this module's singleton replaces
    // it.
    in.unbind<S>();
    in.bind<S>().toSingleton().crossContext();
}

}  // namespace

void FriendRequestContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    bindShared<SendChallengeAcceptSignal>(in);
    bindShared<SendChallengeRejectedSignal>(in);
    bindShared<SendFrienRequestAcceptfromFRSignal>(in);
    bindShared<SendFrienRequestRejectfromFRSignal>(in);
    bindShared<GetChallengeAcceptResponseSignal>(in);
    bindShared<GetChallengeRejectResponseSignal>(in);
    bindShared<GetFriendRequestResponseFRSignal>(in);

    commandBinder().bind<SendChallengeAcceptSignal>().to<ChallengeAccptCommand>();
    commandBinder().bind<SendChallengeRejectedSignal>().to<ChallengeRejectCommand>();
    commandBinder().bind<SendFrienRequestAcceptfromFRSignal>().to<FriendAcceptCommandFR>();
    // The only command here with no response signal: its Published type is void, so a successful
    // rejection just ends it.
    commandBinder().bind<SendFrienRequestRejectfromFRSignal>().to<FriendRejectCommandFR>();

    mediationBinder().bind<friendchallenge::v2::FriendRequestView>().to<friendchallenge::v2::FriendRequestMediator>();

    in.unbind<IFriendRequestService>();
    in.bind<IFriendRequestService>().to<FriendRequestService>().toSingleton().crossContext();
}

void FriendRequestBootstrap::awake() { setContext(ioc::makeContext<FriendRequestContext>(this)); }

}  // namespace com::tarnwickgames::friendRequest::v2
