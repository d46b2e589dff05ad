#pragma once
// The UI root's bootstrap, and the function that builds the top-level canvases.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::uirootmanager {

class UIRootManagerBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the UI root under `parent` (or at the scene root): the bootstrap and the view object
// "UIRootManager" with one root canvas per group, named "MainMenuCanvas", "MatchMakingCanvas",
// "DeckCanvas", "TournamentCanvas", "LeaderboardCanvas", "ReferralCanvas", "AchievementsCanvas",
// "FriendChallengeCanvas", "FriendRequestCanvas", "DailyBonusCanvas", "CustomOfferCanvas", all
// hidden until the first switch. The module is kept across scene loads. After the root module.
engine::GameObject& buildUIRootManagerModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::uirootmanager
