#pragma once
// Binds the older pre-match flow's signals and commands into a matchmaking context. The context
// must already bind IMatchMakingService; the hand-cards signals are bound when it has not.

namespace ioc {
class Context;
}

namespace com::tarnwickgames::matchmaking {

void bindOlderPreMatchFlow(ioc::Context& context);

}  // namespace com::tarnwickgames::matchmaking
