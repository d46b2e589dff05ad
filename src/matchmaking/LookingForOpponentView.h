#pragma once
// The looking-for-opponent view: the player's own picture and name with "Looking for Opponent",
// then the versus panel with the opponent for 3 seconds.

#include <string>

#include "common/UIView.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace com::tarnwickgames::matchmaking {

class LookingForOpponentView : public common::UIView {
public:
    static constexpr const char* PlayerDefaultIcon = "LookingForOpponent-SPR_PlayerOneProfileIcon";
    static constexpr const char* OpponentDefaultIcon = "LookingForOpponent-SPR_PlayerTwoProfileIcon";
    static constexpr float VersusSeconds = 3.f;

    engine::Ref<engine::Text> opponentNameText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> lookingForText;
    engine::Ref<engine::Image> playerIcon;
    engine::Ref<engine::Image> opponentIcon;
    // Objects of the matchmaking panel hidden when the versus panel times out.
    engine::Ref<engine::GameObject> lookingForOpponentPopUp;
    engine::Ref<engine::GameObject> MatchnotfoundPanel;

    // The sprite a picture name stands for: "default" is the built-in one.
    static std::string spriteFor(const std::string& picture, const char* builtIn);

    // Waiting state: own picture and name, "Looking for Opponent".
    void ShowWaiting(const std::string& displayName, const std::string& picture);
    // Versus state: the opponent's name for 3 s, then the looking popup closes. With team names
    // (`fixedNames`) the names stay and nothing times out.
    void ShowOpponent(const std::string& opponentName, bool fixedNames);
    // Shows the team names of a campaign match from the start.
    void ShowTeams(const std::string& playerTeam, const std::string& opponentTeam);
    void ShowOpponentPicture(const std::string& picture);

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onDisable() override;

private:
    engine::Routine versusTimeout();
};

}  // namespace com::tarnwickgames::matchmaking
