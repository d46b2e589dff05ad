/*
 * Drives the popup that shows the player while a search runs and the opponent once one is found.
 * ShowMatchInfo picks the state: waiting, timed versus, or fixed team names when the challenge
 * record names an opponent team. Pictures are looked up by name in the cached sprite sheet; a name
 * that cannot be resolved yet stays on the image, and OnShow(true) resolves it after loading the
 * sheet. OnShow(false) releases that sheet again.
 */
#include "matchmaking/LookingForOpponentView.h"

#include "common/ResourceProvide.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::matchmaking {

namespace {
// Like the other small helpers here, accepts null, so a view with unset references skips the
// missing parts.
void setText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}
// The sheet's sprite when the sheet is loaded, else a named sprite that the sheet fills in later.
// Only a cached sheet is read: looking a sprite up must not load a sheet the view has released.
void showPicture(engine::Image* image, std::string name) {
    if (image == nullptr) return;
    const auto& sheets = common::ResourceProvide::collection();
    if (auto sheet = sheets.find(LookingForOpponentView::SpriteSheet); sheet != sheets.end()) {
        if (auto sprite = sheet->second.find(name); sprite != sheet->second.end()) {
            image->setSprite(sprite->second);
            return;
        }
    }
    // The name is kept with a null texture, which is the mark fillIn looks for.
    image->setSprite(engine::Sprite{std::move(name), nullptr, {}});
}
// A named sprite still waiting for its sheet's image looks itself up again.
void fillIn(engine::Image* image) {
    // An image whose sprite already has a texture is left alone, so repeated shows do not look it
    // up again.
    if (image == nullptr || !image->sprite() || image->sprite()->texture) return;
    showPicture(image, image->sprite()->name);
}
void setShown(engine::Text* text, bool shown) {
    if (text != nullptr) text->gameObject().setActive(shown);
}
void hide(engine::GameObject* object) {
    if (object != nullptr) object->setActive(false);
}
}  // namespace

// "default" and empty text give `builtIn`; "lion" gives "ProfilePics-lion".
std::string LookingForOpponentView::spriteFor(const std::string& picture, const char* builtIn) {
    return picture.empty() || picture == "default" ? std::string(builtIn) : "ProfilePics-" + picture;
}

std::string LookingForOpponentView::teamOpponent() const {
    return challengeInfo ? challengeInfo->OpponentName() : std::string();
}

void LookingForOpponentView::OnShow(bool show) {
    hide(NearestAchievementsObj.get());
    if (matchInfo) {
        matchInfo->setIsPlaying(true);
        matchInfo->setIsMatchSummary(false);
    }
    UIView::OnShow(show);
    if (!show) {
        common::ResourceProvide::RemoveSpriteSheet(SpriteSheet);
        return;
    }
    // A non-empty team name implies that challengeInfo is set, which is why it is dereferenced
    // without another check.
    if (!teamOpponent().empty()) ShowTeams(challengeInfo->PlayerName(), challengeInfo->OpponentName());
    hide(notification.get());
    common::ResourceProvide::AddSpriteSheet(SpriteSheet, SpriteSheetFolder);
    // A picture named while the sheet was released (the built-in one set back on disable) gets its
    // image now that the sheet is here.
    fillIn(playerIcon.get());
    fillIn(opponentIcon.get());
}

void LookingForOpponentView::ShowMatchInfo(bool show, const data::PlayerMetaData& meta,
                                           const std::optional<std::string>& opponentName) {
    if (show) {
        ShowWaiting(meta.displayName, meta.icon);
        return;
    }
    // Team names win over the `opponentName` argument, so a campaign match does not reach the
    // timed versus state from here.
    if (const std::string team = teamOpponent(); !team.empty()) {
        ShowOpponent(team, true);
        return;
    }
    if (opponentName) ShowOpponent(*opponentName, false);
}

// Hides the opponent's name, which may be left from an earlier search, and brings back the looking
// text that ShowOpponent hides.
void LookingForOpponentView::ShowWaiting(const std::string& displayName, const std::string& picture) {
    showPicture(playerIcon.get(), spriteFor(picture, PlayerDefaultIcon));
    isVsPanel = true;
    isopponentNotfound = 0;
    setShown(lookingForText.get(), true);
    setText(playerNameText.get(), displayName);
    setShown(opponentNameText.get(), false);
    setText(lookingForText.get(), "Looking for Opponent");
}

void LookingForOpponentView::ShowTeams(const std::string& playerTeam, const std::string& opponentTeam) {
    setText(playerNameText.get(), playerTeam);
    setText(opponentNameText.get(), opponentTeam);
    setShown(opponentNameText.get(), true);
    setText(lookingForText.get(), "");
}

void LookingForOpponentView::ShowOpponent(const std::string& opponentName, bool fixedNames) {
    if (fixedNames) {
        setText(opponentNameText.get(), opponentName);
        return;
    }
    // The object is activated before the routine starts, because the versus state can be requested
    // while the view is hidden.
    gameObject().setActive(true);
    UIView::OnShow(true);
    setShown(lookingForText.get(), false);
    isopponentNotfound = 1;
    setText(opponentNameText.get(), opponentName);
    setShown(opponentNameText.get(), true);
    startRoutine(versusTimeout());
}

void LookingForOpponentView::ShowOpponentPicture(const std::string& picture) {
    showPicture(opponentIcon.get(), spriteFor(picture, OpponentDefaultIcon));
}

// Waits on the view's own routine, then blanks the name and closes both popups. It does not go
// through OnShow(false), so the sprite sheet stays loaded until the view is hidden that way.
engine::Routine LookingForOpponentView::versusTimeout() {
    co_await engine::seconds(VersusSeconds);
    setText(opponentNameText.get(), " ");
    hide(lookingForOpponentPopUp.get());
    hide(MatchnotfoundPanel.get());
}

// A new engine::Ref member needs a line here too, or it would keep its old target after a remap.
void LookingForOpponentView::remapReferences(const engine::ReferenceMap& map) {
    UIView::remapReferences(map);
    opponentNameText = map(opponentNameText);
    playerNameText = map(playerNameText);
    lookingForText = map(lookingForText);
    playerIcon = map(playerIcon);
    opponentIcon = map(opponentIcon);
    lookingForOpponentPopUp = map(lookingForOpponentPopUp);
    MatchnotfoundPanel = map(MatchnotfoundPanel);
    NearestAchievementsObj = map(NearestAchievementsObj);
    notification = map(notification);
}

void LookingForOpponentView::onDisable() {
    // Puts the built-in picture back so that the next search does not open with the previous
    // opponent's face.
    ShowOpponentPicture("default");
    UIView::onDisable();
}

}  // namespace com::tarnwickgames::matchmaking
