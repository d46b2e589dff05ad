/*
 * Draws one recycled list row that can appear as a friend or as a pending request. The panel fills
 * it through showFriend or showPending, which switch between two button groups and store the name
 * and two actions. A click runs firstAction or secondAction, which passes the stored name back to
 * the panel. buildFriendListItem makes the row with its parts; copies made from it need
 * remapReferences before awake, so that they hook their own buttons.
 */
#include "friendchallenge/v2/FriendListItemView.h"

#include "common/AnalyticsFunctions.h"
#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::friendchallenge::v2 {

namespace ui = common::shellui;

namespace {
constexpr const char* kOnlineSprite = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/accept";
constexpr const char* kOfflineSprite = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/reject";
constexpr engine::Color kOnline{0.2f, 0.8f, 0.3f, 1.f};
constexpr engine::Color kOffline{0.55f, 0.55f, 0.58f, 1.f};

// Takes a part that may be unset, so a row built without one of its groups still works.
void show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}
constexpr int kNameSize = 28;

void setText(engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}
// A friend's name (an e-mail, one long word) at the size that keeps it within the row.
void setName(engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) common::shellui::setFittingText(*t, value, kNameSize, 13);
}
}  // namespace

// Copies the references to the parts and leaves hooks_, the name and the actions at their
// defaults. The listener ids belong to the source's registrations; a copy that held them would
// remove the source's listeners when destroyed.
FriendListItemView::FriendListItemView(const FriendListItemView& other)
    : BaseLayoutCell(other),
      m_friendsListUI(other.m_friendsListUI),
      m_challengeButton(other.m_challengeButton),
      m_friendRemoveButton(other.m_friendRemoveButton),
      m_userSNo(other.m_userSNo),
      m_pendingUI(other.m_pendingUI),
      m_inviteAcceptButton(other.m_inviteAcceptButton),
      m_inviteRejectButton(other.m_inviteRejectButton),
      m_userNametext(other.m_userNametext),
      m_onlineIndication(other.m_onlineIndication) {}

// After copying, the references still point into the source row; the map replaces them with the
// copy's own parts. A reference added to the copy constructor must be added here too, or the copy
// would draw on, or listen to, another row's part.
void FriendListItemView::remapReferences(const engine::ReferenceMap& m) {
    BaseLayoutCell::remapReferences(m);
    m_friendsListUI = m(m_friendsListUI);
    m_challengeButton = m(m_challengeButton);
    m_friendRemoveButton = m(m_friendRemoveButton);
    m_userSNo = m(m_userSNo);
    m_pendingUI = m(m_pendingUI);
    m_inviteAcceptButton = m(m_inviteAcceptButton);
    m_inviteRejectButton = m(m_inviteRejectButton);
    m_userNametext = m(m_userNametext);
    m_onlineIndication = m(m_onlineIndication);
}

void FriendListItemView::awake() {
    // Challenge and Accept run the first action, Remove and Reject the second.
    const auto hook = [this](engine::Ref<engine::Button>& button, void (FriendListItemView::*action)()) {
        // The listener runs whatever action is stored at the moment of the click, so refilling a
        // row needs no new registration.
        if (auto* b = button.get()) hooks_.emplace_back(button, b->onClick.addListener([this, action] { (this->*action)(); }));
    };
    hook(m_challengeButton, &FriendListItemView::firstAction);
    hook(m_inviteAcceptButton, &FriendListItemView::firstAction);
    hook(m_friendRemoveButton, &FriendListItemView::secondAction);
    hook(m_inviteRejectButton, &FriendListItemView::secondAction);
}

void FriendListItemView::onDestroy() {
    for (auto& [button, id] : hooks_) {
        // The listeners capture this row, so they must go before it does; a button destroyed
        // earlier gives null.
        if (auto* b = button.get()) b->onClick.removeListener(id);
    }
    hooks_.clear();
    BaseLayoutCell::onDestroy();
}

// A recycled row may have shown a pending request before, so both groups and the dot are set
// outright rather than assumed.
void FriendListItemView::showFriend(const std::string& name, int number, bool online, Action challenge, Action remove) {
    if (auto* dot = m_onlineIndication.get()) dot->gameObject().setActive(true);
    setOnline(online);
    show(m_pendingUI, false);
    show(m_friendsListUI, true);
    setText(m_userSNo, std::to_string(number));
    setName(m_userNametext, name);
    // Clicks report this plain copy, not the label's text, so the fitting of the label cannot
    // affect the name that is sent.
    userName = name;
    // Replaces the actions of the row's former use; left in place, the buttons would still carry
    // out the other tab's actions.
    onAcceptClick = std::move(challenge);
    onRejectClick = std::move(remove);
}

// The number is not touched: its label sits inside the friends group, which is hidden here.
void FriendListItemView::showPending(const std::string& name, Action accept, Action reject) {
    if (auto* dot = m_onlineIndication.get()) dot->gameObject().setActive(false);
    show(m_friendsListUI, false);
    show(m_pendingUI, true);
    setName(m_userNametext, name);
    userName = name;
    onAcceptClick = std::move(accept);
    onRejectClick = std::move(reject);
}

void FriendListItemView::setOnline(bool online) {
    auto* dot = m_onlineIndication.get();
    if (dot == nullptr) return;
    // If the sprite cannot be found, the dot keeps its former one.
    if (auto sprite = common::ResourceProvider::GetResource(online ? kOnlineSprite : kOfflineSprite)) dot->setSprite(*sprite);
    // Headless builds have no sprite files: the colour tells the two apart too.
    dot->setColor(online ? kOnline : kOffline);
}

void FriendListItemView::firstAction() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_challenge_friend", "username", userName);
    // The stored action may be empty, as in a row not yet filled; calling an empty std::function
    // would throw.
    if (onAcceptClick) onAcceptClick(userName);
}

void FriendListItemView::secondAction() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_remove_friend", "username", userName);
    if (onRejectClick) onRejectClick(userName);
}

FriendListItemView& buildFriendListItem(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& row = ui::box(parent, name, {0.f, 0.f}, {660.f, 110.f}, ui::kPopup);
    // Left to right, none over another: the online dot, the number, the name, then the two actions
    // under the list's column headings.
    engine::GameObject& dot = ui::box(row, "OnlineDot", {-305.f, 0.f}, {30.f, 30.f}, kOffline);
    // With x as the centre, the dot spans -320 to -290, the number -284 to -240 and the name -239
    // to 49, within a row from -330 to 330. Widening one of them by a few units makes it overlap
    // its neighbour.
    engine::Text& userName = ui::label(row, "UserName", "", kNameSize, {-95.f, 0.f}, {288.f, 90.f});
    engine::GameObject& friendGroup = ui::box(row, "FriendGroup", {0.f, 0.f}, {660.f, 110.f}, {0.f, 0.f, 0.f, 0.f});
    // The group is a see-through box as large as the row; as a raycast target it would catch
    // clicks and drags over the whole row.
    friendGroup.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& number = ui::label(friendGroup, "Number", "", 28, {-262.f, 0.f}, {44.f, 90.f});
    engine::Button& challenge =
        ui::button(friendGroup, "ChallengeButton", "Challenge", {kFirstActionX, 0.f}, {kFirstActionWidth, 80.f});
    engine::Button& remove =
        ui::button(friendGroup, "RemoveButton", "Remove", {kSecondActionX, 0.f}, {kSecondActionWidth, 80.f});
    // Uses the same action positions as the friends group, so the two sets of buttons lie over
    // each other and one group must be hidden at a time.
    engine::GameObject& pendingGroup = ui::box(row, "PendingGroup", {0.f, 0.f}, {660.f, 110.f}, {0.f, 0.f, 0.f, 0.f});
    pendingGroup.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Button& accept =
        ui::button(pendingGroup, "AcceptButton", "Accept", {kFirstActionX, 0.f}, {kFirstActionWidth, 80.f});
    engine::Button& reject =
        ui::button(pendingGroup, "RejectButton", "Reject", {kSecondActionX, 0.f}, {kSecondActionWidth, 80.f});
    pendingGroup.setActive(false);

    // Deactivated before the component is added, so that awake waits until the row is activated.
    // Run at once, it would find the references below unset and hook no button. The row is
    // returned inactive, and its user has to activate it.
    row.setActive(false);
    auto& view = row.addComponent<FriendListItemView>();
    view.m_friendsListUI = &friendGroup;
    view.m_challengeButton = &challenge;
    view.m_friendRemoveButton = &remove;
    view.m_userSNo = &number;
    view.m_pendingUI = &pendingGroup;
    view.m_inviteAcceptButton = &accept;
    view.m_inviteRejectButton = &reject;
    view.m_userNametext = &userName;
    view.m_onlineIndication = dot.getComponent<engine::Image>();
    return view;
}

}  // namespace com::tarnwickgames::friendchallenge::v2
