/*
 * Requests the player record and spreads the answer over two models, the preferences and the
 * sign-in signals. On success fillModels runs before any signal goes out, so listeners of the
 * sign-in answer find the models filled. The newer model decides whether the record counts as
 * read; trouble with the older one is logged and passed over.
 */
#include "main/GetPlayerInfoCommand.h"

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::main {

void GetPlayerInfoCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    playerService = in.get<IPlayerService>();
    player = in.get<gamemodels::IPlayer>();
    playerData = in.get<data::IPlayer>();
    loginResponseSignal = in.get<login::LoginResponseSignal>();
    gameStateHandler = in.get<async::IGameStateHandler>();
}

void GetPlayerInfoCommand::execute() {
    common::v2::ResponsePromise promise;
    // A failed sign-in step is reported after the command ended, whatever the state.
    auto reportFailure = [signal = loginResponseSignal](const common::v2::ServiceResponse&) {
        signal->dispatch(false);
    };
    // The callbacks are attached before the service gets the promise, so even an immediate answer
    // finds them in place.
    await(
        promise,
        [this, reportFailure](const common::v2::ServiceResponse& response) {
            // A successful answer can still be unreadable. It then has to take the failure route
            // by hand, or a waiting sign-in would never hear the result.
            if (!fillModels(response.responseData)) {
                fail();
                reportFailure(response);
                return;
            }
            // Outside the login state a good answer just refreshes the models; no loader is shown
            // and no sign-in result is sent.
            if (gameStateHandler->CurrentState() == gamemodels::States::LoginState) {
                enableSplashSignal->dispatch(spalsh::SplashType::SplashLoader, true);
                loginResponseSignal->dispatch(true);
            }
        },
        reportFailure, {.checkSessionExpiry = false, .spinner = true});
    playerService->GetPlayerInfo(promise);
}

bool GetPlayerInfoCommand::fillModels(const backend::Document& scriptData) {
    auto doc = scriptData.getDocument("playerInfo");
    if (!doc) {
        logging::error("player record without a readable \"playerInfo\": " + scriptData.json());
        return false;
    }
    // This model reads the "playerInfo" document alone, whereas the older one below is given the
    // whole script data.
    if (data::FillResult live = playerData->fill(doc->view()); !live.ok()) {
        logging::error("player record not read: " + live.reason);
        return false;
    }
    logging::info("PlayerInfoReceieved");

    // The older cache is best effort: what it cannot read is logged and the sign-in goes on.
    if (auto older = player->fill(scriptData.view()); !older.ok()) {
        logging::warn("older card cache not fully filled: " + older.reason);
    }
    // An absent or empty icon keeps the stored picture, and an unchanged one is not written again.
    if (auto icon = doc->getString("icon"); icon && !icon->empty()) {
        if (auto* runtime = engine::Runtime::currentOrNull()) {
            engine::Preferences& prefs = runtime->preferences();
            if (prefs.getString("profilePic") != *icon) prefs.setString("profilePic", *icon);
        }
    }
    return true;
}

}  // namespace com::tarnwickgames::main
