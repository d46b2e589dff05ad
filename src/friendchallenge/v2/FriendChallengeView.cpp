/*
 * Shows one of two lists through a single scroller and turns clicks into friend action requests.
 * Initialize stores the list and picks a tab; the tab step sets tab and count and reloads, after
 * which the scroller reads getDataCount and setCellContent, which answer from that shared state.
 * Row clicks come back through the callbacks given to the rows and leave through raise. Outcomes
 * return separately through ShowResponse, so a click does not change the list by itself.
 */
#include "friendchallenge/v2/FriendChallengeView.h"

#include "Utitlity/GuestRedirect.h"
#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/AudioManager.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "friendchallenge/v2/FriendListItemView.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::friendchallenge::v2 {

namespace {

constexpr const char* kChallengeToken = "fr3c9k";  // attribution milestone of a friend challenge
constexpr float kPunchSeconds = 0.15f;
constexpr float kPopupTweenSeconds = 0.25f;
constexpr float kPopupShrinkAt = 2.f;
// Counted from the guest's click on the add-friend button to the hiding of the login offer.
constexpr float kLoginPopupSeconds = 3.f;

engine::Preferences& prefs() { return engine::Runtime::current().preferences(); }

void setText(engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// The mark is the button's own Image: enabled on the current tab, disabled on the other. The
// button object stays active, so an unmarked tab is not removed from the panel.
void markButton(engine::Ref<engine::Button>& button, bool marked) {
    if (auto* b = button.get()) {
        if (auto* image = b->gameObject().getComponent<engine::Image>()) image->setEnabled(marked);
    }
}

// Both parameters are taken by value because the coroutine outlives the call that started it. The
// object is looked up again after the wait, as it may have been destroyed meanwhile.
engine::Routine hideAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::seconds(seconds);
    if (auto* o = object.get()) o->setActive(false);
}

}  // namespace

void FriendChallengeView::awake() {
    UIView::awake();
    if (auto* list = m_scroller.get()) list->setListener(this);
    // Stores each button with its listener id, so that onDestroy can undo exactly these
    // registrations. A part the builder left unset is skipped.
    const auto hook = [this](engine::Ref<engine::Button>& button, void (FriendChallengeView::*action)()) {
        if (auto* b = button.get()) hooks_.emplace_back(button, b->onClick.addListener([this, action] { (this->*action)(); }));
    };
    hook(m_addFriendButton, &FriendChallengeView::OnAddFriendClicked);
    hook(m_friendRequestButton, &FriendChallengeView::OnSendFriendRequestClicked);
    hook(m_closeAddFriendPopupButton, &FriendChallengeView::OnCloseAddFriendClicked);
    hook(m_pendingRequestsTabButton, &FriendChallengeView::OnPendingTabSelected);
    hook(m_friendsListTabButton, &FriendChallengeView::OnFriendsTabSelected);
    hook(m_removeConfirmationYesButton, &FriendChallengeView::OnRemoveConfirmed);
    hook(m_removeConfirmationNoButton, &FriendChallengeView::OnRemoveCancelled);
    hook(m_loginButton, &FriendChallengeView::OnGuestLogin);
    hook(m_registerButton, &FriendChallengeView::OnGuestRegister);
}

void FriendChallengeView::onDestroy() {
    // The click listeners, the scroller and the running popup tween can outlive this view, and the
    // first two hold a pointer to it; all are detached before the base class tears down. A button
    // that is already destroyed gives null and is passed over.
    for (auto& [button, id] : hooks_) {
        if (auto* b = button.get()) b->onClick.removeListener(id);
    }
    hooks_.clear();
    if (auto* list = m_scroller.get()) list->setListener(nullptr);
    if (responseSequence_) responseSequence_->kill();
    UIView::onDestroy();
}

void FriendChallengeView::onEnable() {
    UIView::onEnable();
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_friends_scene", "username", m_userName);
}

void FriendChallengeView::OnShow(bool show) { UIView::OnShow(show); }

void FriendChallengeView::onBackButtonClicked() {
    UIView::onBackButtonClicked();
    OnShow(false);
}

void FriendChallengeView::raise(FriendActionType type, const std::string& name) {
    // Without a signal, as before the mediator has set it, the action is dropped silently.
    if (friendChallengeActionRequestSignal) friendChallengeActionRequestSignal->dispatch(FriendActionRequest{type, name});
}

void FriendChallengeView::Initialize(const FriendsList& list) {
    data = list;
    tab = TabType::None;  // the tab step below always runs in full
    // Both values must be read before the tab step, which sets pendingsActive to 0. With
    // pendingsActive at 1 after an accepted request, this list opens on the pending tab, and the
    // next one goes to the friends tab unless something asks for pending again.
    if (prefs().getString("notificationType") == "FriendChallenge" || prefs().getInt("pendingsActive") == 1) {
        OnPendingTabSelected();
    } else {
        OnFriendsTabSelected();
    }
    prefs().setString("notificationType", "");
}

void FriendChallengeView::markTab(bool pending) {
    markButton(m_pendingRequestsTabButton, pending);
    markButton(m_friendsListTabButton, !pending);
}

void FriendChallengeView::reload() {
    if (auto* list = m_scroller.get()) list->reload();
}

void FriendChallengeView::OnPendingTabSelected() {
    // The request to open this tab is used up here, and likewise in the friends tab step, so it
    // steers one selection.
    prefs().setInt("pendingsActive", 0);
    const std::size_t pending = data ? data->pendingRequestData.size() : 0;
    if (auto* info = m_dataInfoText.get()) {
        info->gameObject().setActive(pending == 0);
        if (pending == 0) info->setText("No Pending Requests Exist");
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_pending_requests_tab", "username", m_userName);
    // Choosing the current tab again refreshes the info text above but keeps the rows and the
    // scroll position untouched. Initialize gets past this test by setting tab to None first.
    if (tab == TabType::PendingRequest) return;
    markTab(true);
    setText(m_challenegeText, "ACCEPT");
    setText(m_removeText, "REJECT");
    tab = TabType::PendingRequest;
    // tab and count must both be set before reload(), because the cells are filled by tab and the
    // list's length is count. With the old tab still in place, the rows would be filled from the
    // other list.
    count = static_cast<int>(pending);
    reload();
}

void FriendChallengeView::OnFriendsTabSelected() {
    prefs().setInt("pendingsActive", 0);
    const std::size_t friends = data ? data->friendsListData.size() : 0;
    if (auto* info = m_dataInfoText.get()) {
        info->gameObject().setActive(friends == 0);
        if (friends == 0) info->setText("No Friends Exist");
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_friends_list_tab", "username", m_userName);
    if (tab == TabType::FriendRequest) return;
    markTab(false);
    setText(m_challenegeText, "CHALLENGE");
    setText(m_removeText, "REMOVE");
    const std::size_t pending = data ? data->pendingRequestData.size() : 0;
    // With no friends and two pending requests, the info text appears, count becomes 0 and the
    // badge shows "2". At zero pending the badge is hidden, so its old text can stay.
    if (auto* badge = m_pendingFriendsListCountObject.get()) badge->setActive(pending > 0);
    if (pending > 0) setText(m_pendingFriendsListCountText, std::to_string(pending));
    tab = TabType::FriendRequest;
    count = static_cast<int>(friends);
    reload();
}

void FriendChallengeView::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    auto* row = dynamic_cast<FriendListItemView*>(&cell);
    // A cell of another type, a missing list or a negative index leaves the cell as it is. The
    // sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (row == nullptr || !data || index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // The index is checked against the vector itself rather than count, so a stale index cannot
    // read past the end. While tab is None neither branch applies.
    if (tab == TabType::FriendRequest && at < data->friendsListData.size()) {
        const FriendsListData& entry = data->friendsListData[at];
        // The row keeps these callbacks, which point to this panel, until it is filled again; the
        // name they receive is the one the row shows.
        row->showFriend(entry.userName, entry.index, entry.isOnline,
                        [this](const std::string& name) { OnChallengeClicked(name); },
                        [this](const std::string& name) { OnRemoveClicked(name); });
    } else if (tab == TabType::PendingRequest && at < data->pendingRequestData.size()) {
        row->showPending(data->pendingRequestData[at].userName,
                         [this](const std::string& name) { OnAcceptClicked(name); },
                         [this](const std::string& name) { OnRejectClicked(name); });
    }
}

void FriendChallengeView::UpdatePresence(const std::string& userName, bool online) {
    auto* container = FriendsListIem.get();
    // Pending rows have their dot hidden, so presence matters on the friends tab alone.
    if (container == nullptr || tab != TabType::FriendRequest) return;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        engine::GameObject& child = container->child(i);
        auto* row = child.getComponent<FriendListItemView>();
        // Only a row on show: a pooled one still holds the name of the friend it showed last.
        if (row == nullptr || !child.activeSelf() || row->dataIndex < 0 || row->dataIndex >= count) continue;
        const auto* name = row->m_userNametext.get();
        if (name == nullptr || name->text() != userName) continue;
        row->setOnline(online);
        // Stops at the first match, so one row is changed per call; a friend scrolled out of view
        // has no row and nothing happens.
        return;
    }
}

void FriendChallengeView::OnChallengeClicked(const std::string& name) {
    common::AudioManager::PlaySound("ButtonClick");
    common::AttributionFunctions::TriggerAttributionEvent(kChallengeToken);
    raise(FriendActionType::ChallengeFriend, name);
}

void FriendChallengeView::OnRemoveClicked(const std::string& name) {
    common::AudioManager::PlaySound("ButtonClick");
    // Nothing is sent yet: the name waits here until OnRemoveConfirmed raises the request, or
    // OnRemoveCancelled drops it.
    m_friendName = name;
    if (auto* panel = m_removeConfirmationPanel.get()) panel->setActive(true);
}

void FriendChallengeView::OnRemoveConfirmed() {
    raise(FriendActionType::RemoveFriend, m_friendName);
    if (auto* panel = m_removeConfirmationPanel.get()) panel->setActive(false);
}

void FriendChallengeView::OnRemoveCancelled() {
    m_friendName.clear();
    if (auto* panel = m_removeConfirmationPanel.get()) panel->setActive(false);
}

void FriendChallengeView::OnAcceptClicked(const std::string& name) {
    common::AudioManager::PlaySound("ButtonClick");
    raise(FriendActionType::AcceptFriend, name);
}

void FriendChallengeView::OnRejectClicked(const std::string& name) {
    common::AudioManager::PlaySound("ButtonClick");
    raise(FriendActionType::RejectFriend, name);
}

void FriendChallengeView::OnAddFriendClicked() {
    if (auto* input = m_addFriendNameText.get()) input->setText("");
    common::AudioManager::PlaySound("ButtonClick");
    // A guest gets the timed login offer instead of the popup; the comparison is exact, so another
    // player type counts as a full account.
    if (m_playertype == "STORE_GUEST_PLAYER") {
        if (auto* popup = m_loginPopUp.get()) {
            popup->setActive(true);
            startRoutine(hideAfter(engine::Ref<engine::GameObject>(popup), kLoginPopupSeconds));
        }
        return;
    }
    auto* popup = m_addFriendPopup.get();
    if (popup == nullptr) return;
    // The popup's parent is what opens and closes, and popupPunch switches the same parent; a
    // change to the nesting must keep the two in step.
    if (auto* holder = popup->parent()) holder->setActive(true);
    tween::punchScale(*popup, {1.f, 1.f, 1.f}, kPunchSeconds, 10, 1.f);
}

void FriendChallengeView::popupPunch(bool keepOpen) {
    auto* popup = m_addFriendPopup.get();
    if (popup == nullptr) return;
    engine::Ref<engine::GameObject> holder(popup->parent());
    // The parent is switched when the tween completes, 0.15 s later, not at the click. The
    // callback holds a Ref and tests it again, as the popup may have no parent or the parent may
    // be destroyed by then.
    tween::punchScale(*popup, {0.f, 0.f, 0.f}, kPunchSeconds, 10, 1.f).onComplete([holder, keepOpen] {
        if (auto* h = holder.get()) h->setActive(keepOpen);
    });
}

void FriendChallengeView::OnSendFriendRequestClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    const std::string name = m_addFriendNameText ? m_addFriendNameText->text() : std::string();
    if (name.empty()) {
        // An empty name, or a missing input field, never reaches the backend: the refusal is made
        // up locally and shown like a real answer, in red because "failure" is not "success". The
        // popup stays open for another try.
        ShowResponse(FriendActionResponse{FriendActionType::InviteFriend, "", "Enter Player Name", "failure"});
        popupPunch(true);
        return;
    }
    raise(FriendActionType::InviteFriend, name);  // as typed, untrimmed
    popupPunch(false);
}

void FriendChallengeView::OnCloseAddFriendClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    popupPunch(false);
}

void FriendChallengeView::guestRedirect(bool toRegister) {
    // The mediator fetches these signals as optional ones, so the pointers passed on can be null.
    Utitlity::GuestRedirect::Show(toRegister, onEnableLoginPanelSignal.get(), onEnableRegisterPanelSignal.get(),
                                  loadSceneSignal.get());
}

void FriendChallengeView::OnGuestLogin() { guestRedirect(false); }
void FriendChallengeView::OnGuestRegister() { guestRedirect(true); }

void FriendChallengeView::ShowResponse(const FriendActionResponse& response) {
    auto* popup = m_responsePopup.get();
    if (auto* text = m_responseText.get()) {
        text->setText(response.message);
        // The text is set even if the popup itself is missing, since the two parts are separate
        // references.
        text->setColor(response.response == "success" ? engine::Color{0.f, 1.f, 0.f, 1.f} : engine::Color{1.f, 0.f, 0.f, 1.f});
    }
    if (popup == nullptr) return;
    // A second answer may come while the first is still on show; without the kill, two sequences
    // would drive the same scale.
    if (responseSequence_) responseSequence_->kill();
    popup->setActive(true);
    popup->transform().setLocalScale({0.f, 0.f, 0.f});
    tween::Sequence sequence;
    sequence.insert(0.f, tween::scale(*popup, 1.f, kPopupTweenSeconds));
    // The popup grows from 0 s to 0.25 s, stands at full size until 2 s and is back at scale 0 at
    // 2.25 s. It stays active at that size, and the next response starts it again from 0.
    sequence.insert(kPopupShrinkAt, tween::scale(*popup, 0.f, kPopupTweenSeconds));
    responseSequence_ = sequence;
}

}  // namespace com::tarnwickgames::friendchallenge::v2
