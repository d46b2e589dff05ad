#include "matchmaking/LookingForOpponentView.h"

#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::matchmaking {

namespace {
void setText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}
// A named sprite; the sprite sheet fills in the pixels when the picture is drawn.
void showPicture(engine::Image* image, std::string name) {
    if (image != nullptr) image->setSprite(engine::Sprite{std::move(name), nullptr, {}});
}
void setShown(engine::Text* text, bool shown) {
    if (text != nullptr) text->gameObject().setActive(shown);
}
}  // namespace

std::string LookingForOpponentView::spriteFor(const std::string& picture, const char* builtIn) {
    return picture.empty() || picture == "default" ? std::string(builtIn) : "ProfilePics-" + picture;
}

void LookingForOpponentView::ShowWaiting(const std::string& displayName, const std::string& picture) {
    showPicture(playerIcon.get(), spriteFor(picture, PlayerDefaultIcon));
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
    gameObject().setActive(true);
    OnShow(true);
    setShown(lookingForText.get(), false);
    setText(opponentNameText.get(), opponentName);
    setShown(opponentNameText.get(), true);
    startRoutine(versusTimeout());
}

void LookingForOpponentView::ShowOpponentPicture(const std::string& picture) {
    showPicture(opponentIcon.get(), spriteFor(picture, OpponentDefaultIcon));
}

engine::Routine LookingForOpponentView::versusTimeout() {
    co_await engine::seconds(VersusSeconds);
    setText(opponentNameText.get(), " ");
    if (auto* popup = lookingForOpponentPopUp.get()) popup->setActive(false);
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(false);
}

void LookingForOpponentView::remapReferences(const engine::ReferenceMap& map) {
    UIView::remapReferences(map);
    opponentNameText = map(opponentNameText);
    playerNameText = map(playerNameText);
    lookingForText = map(lookingForText);
    playerIcon = map(playerIcon);
    opponentIcon = map(opponentIcon);
    lookingForOpponentPopUp = map(lookingForOpponentPopUp);
    MatchnotfoundPanel = map(MatchnotfoundPanel);
}

void LookingForOpponentView::onDisable() {
    ShowOpponentPicture("default");
    UIView::onDisable();
}

}  // namespace com::tarnwickgames::matchmaking
