#pragma once
// The looking-for-opponent view: the player's own picture and name with "Looking for Opponent",
// then the versus panel with the opponent for 3 seconds. Its pictures come from the "UI_Mainmenu"
// sprite sheet, preloaded while the view shows and released when it hides.

#include <memory>
#include <optional>
#include <string>

#include "common/UIView.h"
#include "data/PlayerMetaData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/IChallengeInfo.h"

namespace com::tarnwickgames::matchmaking {

class LookingForOpponentView : public common::UIView {
public:
    static constexpr const char* PlayerDefaultIcon = "LookingForOpponent-SPR_PlayerOneProfileIcon";
    static constexpr const char* OpponentDefaultIcon = "LookingForOpponent-SPR_PlayerTwoProfileIcon";
    // The sprite sheet of every picture here, and its resource folder.
    static constexpr const char* SpriteSheet = "UI_Mainmenu";
    static constexpr const char* SpriteSheetFolder = "TP_Atlas/";
    static constexpr float VersusSeconds = 3.f;

    // Set by the mediator when it registers: the older challenge record (team names of a
    // campaign match) and the match model (IsPlaying, isMatchSummary).
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;

    engine::Ref<engine::Text> opponentNameText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> lookingForText;
    engine::Ref<engine::Image> playerIcon;
    engine::Ref<engine::Image> opponentIcon;
    // Objects of the matchmaking panel hidden when the versus panel times out.
    engine::Ref<engine::GameObject> lookingForOpponentPopUp;
    engine::Ref<engine::GameObject> MatchnotfoundPanel;
    // Main-menu objects hidden while the view shows (may be unset).
    engine::Ref<engine::GameObject> NearestAchievementsObj;
    engine::Ref<engine::GameObject> notification;
    // Set when looking starts; nothing reads it.
    bool isVsPanel = false;
    // -1 before the first search, 0 while looking, 1 once the opponent is shown; nothing reads it.
    int isopponentNotfound = -1;
    // Kept from the older screen; unused.
    bool isDisconnect = false;

    // The sprite a picture name stands for: "default" is the built-in one.
    static std::string spriteFor(const std::string& picture, const char* builtIn);

    // Shows or hides the panel; marks the player as playing either way. Showing preloads the sprite
    // sheet and shows the team names of a campaign match; hiding releases the sheet.
    void OnShow(bool show) override;
    // true: the waiting state with the player's own side. false: the versus state with
    // `opponentName` (nothing when it is missing) for 3 s, or the campaign's team names, kept.
    void ShowMatchInfo(bool show, const data::PlayerMetaData& meta, const std::optional<std::string>& opponentName);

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
    // The campaign's opponent team name, or empty text.
    std::string teamOpponent() const;
    engine::Routine versusTimeout();
};

}  // namespace com::tarnwickgames::matchmaking
