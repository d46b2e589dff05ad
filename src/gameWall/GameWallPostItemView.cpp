/*
 * Shows one post in a reusable list row and turns taps on it into callbacks. A feed fills the row
 * through one of the two Initilize methods, which share fill, then set their own pair of callbacks
 * and clear the other pair. The icon and the name open the popup; its two buttons close it and
 * call the action that filledForFriends selects, with the stored user name. Button listeners exist
 * only while the row is enabled and are tracked in hooks_.
 */
#include "gameWall/GameWallPostItemView.h"

#include <ctime>

#include "common/ExtensionMethods.h"
#include "common/ShellWidgets.h"
#include "engine/ReferenceMap.h"
#include "gameWall/PostTime.h"

namespace com::tarnwickgames::gameWall {

namespace ui = common::shellui;

namespace {

constexpr float kPopupSeconds = 3.f;
// A post's line and its author take the largest size that fits their box (two long names make
// three lines); the rows are recycled, so each fill starts again from the largest.
constexpr int kDescriptionSize = 24;
constexpr int kSmallestDescription = 14;
constexpr int kSmallestName = 14;

// Holds a Ref and looks it up again after the wait, because the popup may have been destroyed in
// the meantime.
engine::Routine hideAfter(engine::Ref<engine::GameObject> popup, float seconds) {
    co_await engine::seconds(seconds);
    if (auto* p = popup.get()) p->setActive(false);
}

// A null link is skipped, so a row that lacks one of its texts still fills the others.
void setText(engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void setFitting(engine::Ref<engine::Text>& text, const std::string& value, int largest, int smallest) {
    if (auto* t = text.get()) ui::setFittingText(*t, value, largest, smallest);
}

}  // namespace

// Copies the base and the scene links only. The user name, callbacks, feed flag and listener ids
// start at their defaults, so a clone has to be filled for itself and never removes listeners that
// belong to its source.
GameWallPostItemView::GameWallPostItemView(const GameWallPostItemView& other)
    : BaseLayoutCell(other),
      m_userNametext(other.m_userNametext),
      m_descriptiontext(other.m_descriptiontext),
      m_timeDate(other.m_timeDate),
      m_playerIcon(other.m_playerIcon),
      m_playerIconBtn(other.m_playerIconBtn),
      m_userNameBtn(other.m_userNameBtn),
      m_viewconfirmationpopup(other.m_viewconfirmationpopup),
      m_ConfirmationText(other.m_ConfirmationText),
      m_challengeBtn(other.m_challengeBtn),
      m_profileBtn(other.m_profileBtn) {}

// After a copy the links still name the source row's objects; the map exchanges them for the
// clone's own. A new link has to be added both here and in the copy constructor, or clones would
// lose it or act on the source row.
void GameWallPostItemView::remapReferences(const engine::ReferenceMap& m) {
    BaseLayoutCell::remapReferences(m);
    m_userNametext = m(m_userNametext);
    m_descriptiontext = m(m_descriptiontext);
    m_timeDate = m(m_timeDate);
    m_playerIcon = m(m_playerIcon);
    m_playerIconBtn = m(m_playerIconBtn);
    m_userNameBtn = m(m_userNameBtn);
    m_viewconfirmationpopup = m(m_viewconfirmationpopup);
    m_ConfirmationText = m(m_ConfirmationText);
    m_challengeBtn = m(m_challengeBtn);
    m_profileBtn = m(m_profileBtn);
}

void GameWallPostItemView::onEnable() {
    // Keeps each button together with its listener id, so that onDisable can remove exactly what
    // this row added.
    const auto hook = [this](engine::Ref<engine::Button>& button, void (GameWallPostItemView::*action)()) {
        if (auto* b = button.get()) hooks_.emplace_back(button, b->onClick.addListener([this, action] { (this->*action)(); }));
    };
    hook(m_playerIconBtn, &GameWallPostItemView::OnplayerIconBtnClicked);
    hook(m_userNameBtn, &GameWallPostItemView::OnplayerIconBtnClicked);
    hook(m_challengeBtn, &GameWallPostItemView::OnchallengeBtnClicked);
    hook(m_profileBtn, &GameWallPostItemView::OnViewProfileClicked);
}

// Undoes onEnable. Without the removal, a row that is disabled and enabled again would run each
// action twice per tap.
void GameWallPostItemView::onDisable() {
    for (auto& [button, id] : hooks_) {
        if (auto* b = button.get()) b->onClick.removeListener(id);
    }
    hooks_.clear();
}

// Sets what both feeds have in common; the callers add the callbacks. The popup is closed first
// because a recycled row may still have it open for its previous post.
void GameWallPostItemView::fill(const PostsData& post, const char* actionLabel) {
    if (auto* popup = m_viewconfirmationpopup.get()) popup->setActive(false);
    if (auto* icon = m_playerIcon.get()) {
        const std::string& name = post.postObject.playerIcon;
        // The name "default" selects the general profile sprite, while a name such as "cat" asks
        // for "ProfilePics-cat".
        common::ExtensionMethods::SetSprite(*icon, "UI_Mainmenu",
                                            name == "default" ? "Leaderboard-SPRPlayerProfileIcon" : "ProfilePics-" + name);
    }
    setFitting(m_descriptiontext, post.postObject.description, kDescriptionSize, kSmallestDescription);
    setFitting(m_userNametext, post.postedUser, ui::kCaptionSize, kSmallestName);
    setText(m_ConfirmationText, actionLabel);
    // One clock reading serves both calls below, so the time text and the UTC offset refer to the
    // same moment.
    const std::time_t now = std::time(nullptr);
    setText(m_timeDate, postTimeText(post.timestamp, now, deviceUtcOffsetSeconds(now)));
    // The callbacks receive this string, so a tap acts for the author of the latest fill.
    userName = post.postedUser;
}

void GameWallPostItemView::InitilizeFriendsData(const PostsData& post, Action challenge, Action profile) {
    fill(post, "Challenge");
    filledForFriends = true;
    onChallengeClick = std::move(challenge);
    onfriendsProfileClick = std::move(profile);
    // A recycled row must not keep the global feed's actions.
    onAddFriendClick = nullptr;
    onGlobalProfileClick = nullptr;
}

void GameWallPostItemView::InitilizeGlobalData(const PostsData& post, Action addFriend, Action profile) {
    fill(post, "Add Friend");
    filledForFriends = false;
    onAddFriendClick = std::move(addFriend);
    onGlobalProfileClick = std::move(profile);
    // A row last filled for the friends feed must drop that feed's actions here.
    onChallengeClick = nullptr;
    onfriendsProfileClick = nullptr;
}

void GameWallPostItemView::OnplayerIconBtnClicked() {
    auto* popup = m_viewconfirmationpopup.get();
    if (popup == nullptr) return;
    popup->setActive(true);
    // The routine gets its own Ref, since it goes on after this method has returned.
    startRoutine(hideAfter(engine::Ref<engine::GameObject>(popup), kPopupSeconds));
}

void GameWallPostItemView::OnchallengeBtnClicked() {
    if (auto* popup = m_viewconfirmationpopup.get()) popup->setActive(false);
    // The row acts for the feed it was filled for, whatever tab was chosen since.
    const Action& action = filledForFriends ? onChallengeClick : onAddFriendClick;
    // With an empty callback the tap closes the popup and does nothing more.
    if (action) action(userName);
}

void GameWallPostItemView::OnViewProfileClicked() {
    if (auto* popup = m_viewconfirmationpopup.get()) popup->setActive(false);
    // Chosen by the feed of the last fill, as in OnchallengeBtnClicked.
    const Action& action = filledForFriends ? onfriendsProfileClick : onGlobalProfileClick;
    if (action) action(userName);
}

// Creates the widgets first and the view last, then links them. Positions are offsets from the
// row's centre: the icon, 80 wide at -280, covers -320 to -240 and so stays 10 inside the left
// edge at -330.
GameWallPostItemView& buildGameWallPostItem(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& row = ui::box(parent, name, {0.f, 0.f}, {660.f, 170.f}, ui::kPopup);
    engine::GameObject& iconObject = ui::box(row, "PlayerIcon", {-280.f, 20.f}, {80.f, 80.f}, {0.35f, 0.5f, 0.75f, 1.f});
    iconObject.addComponent<engine::Button>();
    engine::Button& nameButton = ui::button(row, "UserNameButton", "", {-60.f, 55.f}, {340.f, 50.f});
    engine::Text* userName = nameButton.gameObject().findChild("Text")->getComponent<engine::Text>();
    engine::Text& description = ui::label(row, "Description", "", kDescriptionSize, {40.f, -5.f}, {560.f, 70.f});
    engine::Text& time = ui::label(row, "TimeDate", "", 22, {200.f, -60.f}, {240.f, 36.f});
    engine::GameObject& popup = ui::box(row, "ActionPopup", {150.f, 20.f}, {340.f, 130.f}, {0.1f, 0.12f, 0.16f, 1.f});
    engine::Button& action = ui::button(popup, "ActionButton", "Add Friend", {0.f, 30.f}, {300.f, 54.f});
    engine::Button& profile = ui::button(popup, "ProfileButton", "Profile", {0.f, -32.f}, {300.f, 54.f});
    popup.setActive(false);

    // Deactivated before the view is added, because onEnable hooks the buttons through links that
    // are still null at that point. Rows copied from the template carry the finished links and
    // hook them when they are enabled.
    row.setActive(false);
    auto& view = row.addComponent<GameWallPostItemView>();
    view.m_userNametext = userName;
    view.m_descriptiontext = &description;
    view.m_timeDate = &time;
    view.m_playerIcon = iconObject.getComponent<engine::Image>();
    view.m_playerIconBtn = iconObject.getComponent<engine::Button>();
    view.m_userNameBtn = &nameButton;
    view.m_viewconfirmationpopup = &popup;
    // Through this link each fill replaces the button's first caption with "Challenge" or "Add
    // Friend".
    view.m_ConfirmationText = action.gameObject().findChild("Text")->getComponent<engine::Text>();
    view.m_challengeBtn = &action;
    view.m_profileBtn = &profile;
    return view;
}

}  // namespace com::tarnwickgames::gameWall
