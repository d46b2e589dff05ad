/*
 * Builds the UI root's object tree: the bootstrap, whose awake creates the context, and below it a
 * holder with the view and its canvases. Each canvas made is stored in a field of the view, which
 * is how the view can switch it later. The caller gets the bootstrap's object, not the holder.
 */
#include "uirootmanager/UIRootManagerBootStrap.h"

#include <string>

#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "ioc/Context.h"
#include "uirootmanager/UIRootManagerContext.h"
#include "uirootmanager/UIRootManagerView.h"

namespace com::tarnwickgames::uirootmanager {

void UIRootManagerBootStrap::awake() { setContext(ioc::makeContext<UIRootManagerContext>(this)); }

engine::GameObject& buildUIRootManagerModule(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::create("UIRootManagerBootStrap", parent);
    root.addComponent<UIRootManagerBootStrap>();
    engine::GameObject& holder = root.addChild("UIRootManager");
    auto& view = holder.addComponent<UIRootManagerView>();

    // Each call takes the current number and raises it, so the main menu gets 10 and the custom
    // offers 20. A canvas inserted between the calls shifts all those after it.
    int order = 10;
    auto canvas = [&](const std::string& name) -> engine::GameObject* {
        engine::GameObject& made = common::shellui::canvasRoot(name, &holder, order++);
        // The view switches canvases only when asked, so they have to start hidden or all would
        // show at once.
        made.setActive(false);
        return &made;
    };
    view.mainMenuCanvas = canvas("MainMenuCanvas");
    view.matchMakingCanvas = canvas("MatchMakingCanvas");
    view.deckCanvas = canvas("DeckCanvas");
    view.tournamentCanvas = canvas("TournamentCanvas");
    view.leaderboardCanvas = canvas("LeaderboardCanvas");
    view.ReferralCanvas = canvas("ReferralCanvas");
    view.achievementsCanvas = canvas("AchievementsCanvas");
    view.FrinedChallengeCanvas = canvas("FriendChallengeCanvas");
    view.FrinedRequestCanvas = canvas("FriendRequestCanvas");
    view.dailyBonusCanvas = canvas("DailyBonusCanvas");
    view.customOfferCanvas = canvas("CustomOfferCanvas");
    return root;
}

}  // namespace com::tarnwickgames::uirootmanager
