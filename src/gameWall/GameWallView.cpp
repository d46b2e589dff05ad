/*
 * Runs the game wall screen. A tab or "See more " click dispatches a feed request, and the posts
 * come back through UpdateView, which stores them and reloads the scroller; the scroller then gets
 * its count and rows from this view as its listener. The current feed is kept in a preference, not
 * in a member, and paging, the empty text and the row setup all read it from there. A row's action
 * stores the chosen name before dispatching, so that the matching response method can report it.
 */
#include "gameWall/GameWallView.h"

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "gameWall/GameWallPostItemView.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::gameWall {

namespace {

// The stored value is 1 for friends and 2 for global. friendsFeed tests for 1 only, so any other
// value counts as global.
constexpr const char* kFeedKey = "GamewallIsFriends";
constexpr float kPopupTweenSeconds = 0.25f;
// Measured from the start of the sequence, not from the end of the growing: the popup starts to
// shrink at 4 s and is gone at 4.25 s.
constexpr float kPopupShrinkAt = 4.f;

engine::Preferences& prefs() { return engine::Runtime::current().preferences(); }

// Shows a tab as selected by enabling the Image on the button's own game object. A missing button
// or Image is skipped.
void markButton(engine::Ref<engine::Button>& button, bool marked) {
    if (auto* b = button.get()) {
        if (auto* image = b->gameObject().getComponent<engine::Image>()) image->setEnabled(marked);
    }
}

}  // namespace

bool GameWallView::friendsFeed() { return prefs().getInt(kFeedKey) == 1; }

void GameWallView::awake() {
    UIView::awake();
    if (auto* list = m_scroller.get()) list->setListener(this);
}

void GameWallView::onDestroy() {
    // The list holds this view as its listener, so the link is cut before the view goes away.
    if (auto* list = m_scroller.get()) list->setListener(nullptr);
    UIView::onDestroy();
}

void GameWallView::onEnable() {
    UIView::onEnable();
    // Keeps each listener id together with its button, so that onDisable can remove exactly what
    // was added here. The listeners capture this view, so they must not outlive it.
    const auto hook = [this](engine::Ref<engine::Button>& button, void (GameWallView::*action)()) {
        if (auto* b = button.get()) hooks_.emplace_back(button, b->onClick.addListener([this, action] { (this->*action)(); }));
    };
    hook(m_friendsListsTabButton, &GameWallView::OnfriendsListsClicked);
    hook(m_globalListsTabButton, &GameWallView::OnglobalListsClicked);
    hook(m_seemorepostsButton, &GameWallView::OnseemorePostsClicked);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_gamewall_scene", "username", username);
}

void GameWallView::onDisable() {
    for (auto& [button, id] : hooks_) {
        // The button may already be gone while its entry is still in the list, hence the check.
        if (auto* b = button.get()) b->onClick.removeListener(id);
    }
    // Without this, the next disable would try to remove the old ids again along with the new
    // ones.
    hooks_.clear();
    UIView::onDisable();
}

void GameWallView::OnglobalListsClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_gamewall_globalposts_tab", "username", username);
    if (getGameWallSignal) getGameWallSignal->dispatch("global", kPageSize);
    prefs().setInt(kFeedKey, 2);
    markButton(m_friendsListsTabButton, false);
    markButton(m_globalListsTabButton, true);
}

void GameWallView::OnfriendsListsClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_gamewall_friendsposts_tab", "username", username);
    if (getGameWallSignal) getGameWallSignal->dispatch("friends", kPageSize);
    prefs().setInt(kFeedKey, 1);
    markButton(m_friendsListsTabButton, true);
    markButton(m_globalListsTabButton, false);
}

void GameWallView::OnseemorePostsClicked() {
    // Hidden until UpdateView decides on it again, so a second tap cannot raise the count while
    // the answer is pending.
    if (auto* b = m_seemorepostsButton.get()) b->gameObject().setActive(false);
    // The signal carries a total from the start of the feed, not a page: with 50 posts shown this
    // asks for 100, with 73 shown for 123.
    Postsvalue += kPageSize;
    if (getGameWallSignal) getGameWallSignal->dispatch(friendsFeed() ? "friends" : "global", Postsvalue);
}

void GameWallView::UpdateView(const std::vector<PostsData>& posts) {
    // Set to what really arrived, so the next "See more " counts on from the posts shown and not
    // from the number asked for.
    Postsvalue = static_cast<int>(posts.size());
    if (auto* info = m_dataInfoText.get()) {
        // The info text is visible for an empty feed only, and its wording follows the stored
        // feed.
        info->gameObject().setActive(posts.empty());
        if (posts.empty()) info->setText(friendsFeed() ? "No Friends Posts Exist" : "No Global Posts Exist");
    }
    common::ResourceProvide::AddSpriteSheet("UI_Mainmenu", "TP_Atlas/");
    // Must come before the reload, because getDataCount and setCellContent read this copy and
    // would otherwise serve the previous posts.
    m_postsData = posts;
    if (auto* list = m_scroller.get()) list->reload();
    // A full first page is taken as the sign that more may exist: 49 posts hide the button, 50 or
    // more show it.
    const bool more = static_cast<int>(posts.size()) >= kPageSize;
    if (auto* b = m_seemorepostsButton.get()) b->gameObject().setActive(more);
    if (more) {
        if (auto* text = m_seemorepostsText.get()) text->setText("See more ");
    }
}

// Fills one cell for the given index. A cell of another type, an index outside the list or a call
// before the first answer leaves the cell as it is.
void GameWallView::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    auto* row = dynamic_cast<GameWallPostItemView*>(&cell);
    if (row == nullptr || !m_postsData || index < 0 || index >= static_cast<int>(m_postsData->size())) return;
    const PostsData& post = (*m_postsData)[static_cast<std::size_t>(index)];
    // The feed decides what a row offers: friends can be challenged, authors in the global feed
    // can be sent a friend request. Both kinds open the profile. The callbacks capture this view
    // and get the name from the row.
    if (friendsFeed()) {
        row->InitilizeFriendsData(post, [this](const std::string& n) { OnGameChallengeClicked(n); },
                                  [this](const std::string& n) { OnFriendsProfileClicked(n); });
    } else {
        row->InitilizeGlobalData(post, [this](const std::string& n) { OnGameAddFriendClicked(n); },
                                 [this](const std::string& n) { OnGlobalProfileClicked(n); });
    }
}

void GameWallView::OnGameChallengeClicked(const std::string& name) {
    // Kept for ShowChallengeResponse, whose answer carries only a message and a response, not the
    // name.
    challengeFriendName = name;
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_gamewall_challenge_friend", "username", username);
    common::AudioManager::PlaySound("ButtonClick");
    if (getGameWallChallengeRequestSignal) getGameWallChallengeRequestSignal->dispatch(name);
}

void GameWallView::OnGameAddFriendClicked(const std::string& name) {
    addfriendName = name;
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_gamewall_add_friend", "username", username);
    common::AudioManager::PlaySound("ButtonClick");
    if (getGameWallFriendRequestSignal) getGameWallFriendRequestSignal->dispatch(name);
}

void GameWallView::openProfile(const std::string& name) {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_gamewall_profile", "username", username);
    common::AudioManager::PlaySound("ButtonClick");
    OnShow(false);  // without the switching signal: the sprite sheet stays for the way back
    // Set before the canvas signal, so that whoever reacts to the switch can already read whose
    // profile to show.
    if (MatchData) MatchData->setGamewallProfilename(name);
    if (uICanvcasTypeSignal) uICanvcasTypeSignal->dispatch(mainmenu::v2::CanvasType::Profile, true);
}

void GameWallView::OnFriendsProfileClicked(const std::string& name) { openProfile(name); }
void GameWallView::OnGlobalProfileClicked(const std::string& name) { openProfile(name); }

// Shows the message in green or red, then grows, holds and shrinks the popup. Without a popup
// nothing is shown, but the callers still send their analytics event.
void GameWallView::showResult(const std::string& message, bool accepted) {
    auto* popup = m_requestpopup.get();
    if (popup == nullptr) return;
    popup->setActive(true);
    if (auto* text = m_requestresponseText.get()) {
        text->setText(message);
        text->setColor(accepted ? engine::Color{0.f, 1.f, 0.f, 1.f} : engine::Color{1.f, 0.f, 0.f, 1.f});
    }
    // The completion runs about four seconds later, when the popup may no longer exist, so it goes
    // through a Ref that is checked again instead of the raw pointer.
    engine::Ref<engine::GameObject> shown(popup);
    tween::Sequence sequence;
    // A finished run leaves the popup at scale 0, so the next one grows from there.
    sequence.insert(0.f, tween::scale(*popup, 1.f, kPopupTweenSeconds));
    sequence.insert(kPopupShrinkAt, tween::scale(*popup, 0.f, kPopupTweenSeconds));
    sequence.onComplete([shown] {
        if (auto* p = shown.get()) p->setActive(false);
    });
}

void GameWallView::ShowChallengeResponse(const std::string& message, const std::string& response) {
    // Only the exact text "success" counts as accepted; anything else, an empty response included,
    // is shown and reported as a failure.
    const bool accepted = response == "success";
    showResult(message, accepted);
    // Event name, second key and second value switch together: success sends "friendusername" with
    // the stored name, failure sends "failuremessage" with the backend's message.
    common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
        accepted ? "response_gamewall_challenge_friend_success" : "response_gamewall_challenge_friend_failure",
        {"username", accepted ? "friendusername" : "failuremessage"}, {username, accepted ? challengeFriendName : message});
}

void GameWallView::ShowAddFriendResponse(const std::string& message, const std::string& response) {
    const bool accepted = response == "success";
    showResult(message, accepted);
    common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
        accepted ? "response_gamewall_add_friend_success" : "response_gamewall_add_friend_failure",
        {"username", accepted ? "friendusername" : "failuremessage"}, {username, accepted ? addfriendName : message});
}

}  // namespace com::tarnwickgames::gameWall
