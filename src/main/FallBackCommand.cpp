#include "main/FallBackCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::main {

void FallBackCommand::inject(ioc::Injector& in) { gamePlayService = in.get<game::IGamePlayService>(); }

void FallBackCommand::execute(std::string fallBackId) {
    // The toss, job and get-job steps need nothing from the client.
    if (fallBackId == "tossSelection" || fallBackId == "jobSelection" || fallBackId == "getJob") return;
    logging::warn("fallback step '" + fallBackId + "' belongs to the first-generation match screen");
}

}  // namespace com::tarnwickgames::main
