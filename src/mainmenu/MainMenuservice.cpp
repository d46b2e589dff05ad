/*
 * Builds two named backend events and passes each to the inherited send, whose promise goes
 * straight back to the caller. Both events are marked durable and carry the game code, but under
 * different keys: "gameName" for the hints purchase and "gameCode" for the tutorial report.
 */
#include "mainmenu/MainMenuservice.h"

#include "common/GameConstants.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::mainmenu {

using common::GameConstants;
using common::v2::FailureDocument;

common::v2::ResponsePromise MainMenuservice::GetConfirmationHints() {
    // The backend prices the offer by this match type whatever match follows.
    return send(backend::Request::event("purchaseHintsByCoins")
                    .with("matchType", "friends_match")
                    .with("gameName", std::string(GameConstants::GameCode))
                    .markDurable(),
                FailureDocument::ScriptDataIfAny);
}

common::v2::ResponsePromise MainMenuservice::UpdatependingTutorial(const std::string& completedTutorial) {
    std::string deviceId;
    // With no current runtime the device id stays empty, and the report is still sent with that
    // empty value.
    if (auto* runtime = engine::Runtime::currentOrNull()) deviceId = runtime->preferences().getString("PushRegistrationToken");
    return send(backend::Request::event("updateCompltedTutorialModule")
                    .with("deviceId", deviceId)
                    .with("completedModule", completedTutorial)
                    .with("gameCode", std::string(GameConstants::GameCode))
                    .markDurable(),
                FailureDocument::ScriptDataIfAny);
}

}  // namespace com::tarnwickgames::mainmenu
