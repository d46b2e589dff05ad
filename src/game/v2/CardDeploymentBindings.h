#pragma once
// The match context's bindings of card deployment: the card views' mediator, DeployCardSignal to
// DeployCardCommand (pooled), DeployOpponentCardSignal and DeployCardFailedSignal.

namespace ioc {
class Context;
}

namespace com::tarnwickgames::game::v2 {

// Called from the match context's mapBindings().
void mapCardDeploymentBindings(ioc::Context& context);

}  // namespace com::tarnwickgames::game::v2
