/*
 * Registers the module's signals in one call, each as a cross-context singleton that replaces any
 * earlier binding of its type.
 */
#include "friendchallenge/FriendChallengeContext.h"

#include "friendchallenge/FriendChallengeSignals.h"

namespace com::tarnwickgames::friendchallenge {

namespace {

// The comma fold handles the types from left to right, unbinding each one just before it is bound
// again.
template <class... S>
void bindShared(ioc::Injector& in) {
    ((in.unbind<S>(), in.bind<S>().toSingleton().crossContext()), ...);
}

}  // namespace

void FriendChallengeContext::mapBindings() {
    bindShared<SendFriendChallengeSignal, SendFriendRemoveSignal, SendAcceptRequestSignal, SendRejectRequestSignal,
               SendInviteFriendSignal, GetFriendAddResponseSignal, GetFriendRequestResponseSignal,
               FriendRequestRemoveResponseSignal, FriendRequestRejectResponseSignal, FriendRequestAcceptResponseSignal,
               GetLogOutFriendChallengeSignal>(injectionBinder());
}

}  // namespace com::tarnwickgames::friendchallenge
