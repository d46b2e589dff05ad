/*
 * Builds the friends module's object tree in code: a root with the bootstrap, one canvas for the
 * friends screen and another for the request banner. Each builder creates its widgets first and
 * then stores their addresses in a view's public fields, which is how the views reach them. Waking
 * is held back until the tree is complete; the bootstrap then creates the context and wakes the
 * views below it. The friends screen and the banner both start hidden.
 */
#include "friendchallenge/v2/FriendChallengeBootStrap.h"

#include "CustomLayout/RecyclingListBuilder.h"
#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ScrollRect.h"
#include "friendchallenge/v2/FriendChallengeContext.h"
#include "friendchallenge/v2/FriendChallengeView.h"
#include "friendchallenge/v2/FriendListItemView.h"
#include "friendchallenge/v2/FriendRequestView.h"
#include "ioc/Context.h"
#include "ioc/SceneView.h"
#include "log/Log.h"

namespace com::tarnwickgames::friendchallenge::v2 {

namespace ui = common::shellui;

void FriendChallengeBootStrap::awake() {
    // A missing root context is only logged; the module's own context is still created.
    if (ioc::Context::first() == nullptr) logging::error("FriendChallengeBootStrap woke before the root context");
    setContext(ioc::makeContext<FriendChallengeContext>(this));
    // Views are woken after setContext, so the module's context is already in place when they
    // start.
    for (auto* view : gameObject().getComponentsInChildren<ioc::SceneView>(true)) view->wake();
}

namespace {

constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
constexpr engine::Color kOverlay{0.f, 0.f, 0.f, 0.6f};
constexpr engine::Color kBadge{0.8f, 0.2f, 0.2f, 1.f};
constexpr engine::Color kField{0.93f, 0.94f, 0.96f, 1.f};
constexpr engine::Color kFieldText{0.08f, 0.08f, 0.1f, 1.f};
// With the 140-unit pop-up hanging from this height, its lower edge rests at 160 - 140 = 20, still
// off the screen.
constexpr float kBannerRestY = 160.f;  // above the top edge
constexpr float kRowHeight = 110.f;

engine::InputField& nameField(engine::GameObject& parent) {
    engine::GameObject& object = ui::box(parent, "NameInput", {0.f, 40.f}, {520.f, 84.f}, kField);
    auto& field = object.addComponent<engine::InputField>();
    engine::Text& text = ui::label(object, "Text", "", 30, {0.f, 0.f}, {490.f, 70.f});
    text.setColor(kFieldText);
    engine::Text& hint = ui::label(object, "Placeholder", "Player e-mail", 30, {0.f, 0.f}, {490.f, 70.f});
    hint.setColor({0.45f, 0.47f, 0.5f, 1.f});
    field.setTextComponent(&text);
    field.setPlaceholder(&hint);
    field.setCharacterLimit(254);
    return field;
}

// Covers the whole parent, through anchors from 0 to 1, and starts inactive; whatever is built
// inside stays hidden until the holder is switched on.
engine::GameObject& overlay(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& holder = ui::panel(parent, name, {0.f, 0.f}, {1.f, 1.f}, kOverlay);
    holder.setActive(false);
    return holder;
}

// Hands back two results by reference: the view, and the body that the banner's builder needs. The
// view is added last, when the widgets it points to exist.
void buildFriendsPanel(engine::GameObject& root, FriendChallengeView*& out, engine::GameObject*& body) {
    engine::GameObject& canvas = ui::canvasRoot("FriendChallengeCanvas", &root, 10);
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "FriendChallengeScreen");
    engine::GameObject& screen = layers.holder;
    body = &layers.body;
    body->addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::FriendChallenge);
    engine::Button& home = ui::screenHeader(*body, "Friends").home;
    engine::Button& friendsTab = ui::button(*body, "FriendsTabButton", "Friends", {-165.f, 450.f}, {310.f, 80.f});
    engine::Button& pendingTab = ui::button(*body, "PendingTabButton", "Requests", {165.f, 450.f}, {310.f, 80.f});
    // A tab shows its own picture only while chosen (the view switches it), so its caption takes the taps.
    for (engine::Button* tab : {&friendsTab, &pendingTab}) {
        // The caption is looked up by name and used directly, so ui::button must give each button
        // a child "Text" that has a Text component.
        tab->gameObject().findChild("Text")->getComponent<engine::Text>()->setRaycastTarget(true);
    }
    engine::GameObject& badge = ui::box(pendingTab.gameObject(), "PendingCount", {125.f, 14.f}, {44.f, 44.f}, kBadge);
    // The badge lies over the tab's right end, so its image must let taps through to the button.
    badge.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& badgeText = ui::label(badge, "Text", "", 24, {0.f, 0.f}, {44.f, 44.f});
    badge.setActive(false);
    // Over the rows' action columns (the list is as wide as a row, centred), each within its column.
    engine::Text& firstHeading =
        ui::label(*body, "FirstHeading", "CHALLENGE", 22, {kFirstActionX, 385.f}, {kFirstActionWidth, 40.f});
    engine::Text& secondHeading =
        ui::label(*body, "SecondHeading", "REMOVE", 22, {kSecondActionX, 385.f}, {kSecondActionWidth, 40.f});
    engine::Text& info = ui::label(*body, "DataInfoText", "", 32, {0.f, 200.f}, {600.f, 60.f});
    info.gameObject().setActive(false);

    FriendListItemView& rowTemplate = buildFriendListItem(*body, "FriendRowTemplate");
    CustomLayout::LayoutSettings settings;
    // Rows follow each other every 110 + 12 = 122 units, so six of them take 6 * 110 + 5 * 12 =
    // 720 of the list's 760.
    settings.defaultCellSize = kRowHeight;
    settings.spacing = 12.f;
    auto& list = CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
        *body, "FriendsList", {680.f, 760.f}, rowTemplate.gameObject(), settings);
    // From its centre at -20 the list reaches 380 up and down, from 360 to -400, which keeps it 5
    // units below the headings' lower edge at 365.
    list.gameObject().rectTransform()->setAnchoredPosition({0.f, -20.f});

    engine::Button& addFriend = ui::button(*body, "AddFriendButton", "Add Friend", {0.f, -540.f}, {360.f, 90.f});

    engine::GameObject& addHolder = overlay(*body, "AddFriendPopupHolder");
    engine::GameObject& addPopup = ui::box(addHolder, "AddFriendPopup", {0.f, 0.f}, {600.f, 400.f}, ui::kPopup);
    ui::label(addPopup, "Title", "Send a friend request", 34, {0.f, 140.f}, {560.f, 60.f});
    engine::InputField& name = nameField(addPopup);
    engine::Button& send = ui::button(addPopup, "SendButton", "Send", {-130.f, -110.f}, {220.f, 84.f});
    engine::Button& close = ui::button(addPopup, "CloseButton", "Close", {130.f, -110.f}, {220.f, 84.f});

    engine::GameObject& removeHolder = overlay(*body, "RemoveConfirmationPanel");
    engine::GameObject& removeBox = ui::box(removeHolder, "Box", {0.f, 0.f}, {600.f, 320.f}, ui::kPopup);
    ui::label(removeBox, "Question", "Remove this friend?", 34, {0.f, 80.f}, {560.f, 60.f});
    engine::Button& yes = ui::button(removeBox, "YesButton", "Yes", {-130.f, -70.f}, {220.f, 84.f});
    engine::Button& no = ui::button(removeBox, "NoButton", "No", {130.f, -70.f}, {220.f, 84.f});

    engine::GameObject& login = ui::box(*body, "LoginPopup", {0.f, 0.f}, {620.f, 360.f}, ui::kPopup);
    ui::label(login, "Message", "Log in or register to add friends", 32, {0.f, 90.f}, {580.f, 80.f});
    engine::Button& loginButton = ui::button(login, "LoginButton", "Log in", {-140.f, -80.f}, {240.f, 84.f});
    engine::Button& registerButton = ui::button(login, "RegisterButton", "Register", {140.f, -80.f}, {240.f, 84.f});
    login.setActive(false);

    engine::GameObject& response = ui::box(*body, "ResponsePopup", {0.f, -380.f}, {620.f, 120.f}, ui::kPopup);
    engine::Text& responseText = ui::label(response, "Text", "", 30, {0.f, 0.f}, {590.f, 100.f});
    // The message spans -440 to -320 and so overlaps the lowest part of the list; its image must
    // not block the rows underneath.
    response.getComponent<engine::Image>()->setRaycastTarget(false);
    response.setActive(false);
    body->setActive(false);

    // Placed on the holder, not on the body, so the view's own object is not the one switched off
    // above.
    auto& view = screen.addComponent<FriendChallengeView>();
    view.m_mainPanel = body;
    view.m_homeButton = &home;
    view.m_scroller = &list;
    // Found by name, so this relies on the list builder naming its child "Content".
    view.FriendsListIem = list.gameObject().findChild("Content");
    view.m_friendsListTabButton = &friendsTab;
    view.m_pendingRequestsTabButton = &pendingTab;
    view.m_challenegeText = &firstHeading;
    view.m_removeText = &secondHeading;
    view.m_pendingFriendsListCountObject = &badge;
    view.m_pendingFriendsListCountText = &badgeText;
    view.m_dataInfoText = &info;
    view.m_addFriendButton = &addFriend;
    // This is the inner box, which is active itself; its parent holder is what starts hidden, so
    // the pop-up shows only once the holder is on.
    view.m_addFriendPopup = &addPopup;
    view.m_addFriendNameText = &name;
    view.m_friendRequestButton = &send;
    view.m_closeAddFriendPopupButton = &close;
    view.m_responsePopup = &response;
    view.m_responseText = &responseText;
    // Unlike the add pop-up, this field points at the holder itself, so switching it shows or
    // hides backdrop and question together.
    view.m_removeConfirmationPanel = &removeHolder;
    view.m_removeConfirmationYesButton = &yes;
    view.m_removeConfirmationNoButton = &no;
    view.m_loginPopUp = &login;
    view.m_loginButton = &loginButton;
    view.m_registerButton = &registerButton;
    out = &view;
}

void buildBanner(engine::GameObject& root, engine::GameObject* friendsBody) {
    engine::GameObject& canvas = ui::canvasRoot("FriendRequestCanvas", &root, 880);
    // The view's own rectangle marks the banner's rest position, above the top edge.
    engine::GameObject& holder = canvas.addUiChild("FriendRequestView");
    engine::RectTransform& holderRect = *holder.rectTransform();
    holderRect.setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    holderRect.setAnchoredPosition({0.f, kBannerRestY});
    // What show and hide switch; it takes no pointer, only the pop-up sliding in it does.
    engine::GameObject& panel = ui::panel(canvas, "FriendRequestPanel", {0.f, 0.f}, {1.f, 1.f}, kClear);
    panel.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::GameObject& popup = ui::box(panel, "PopUp", {0.f, 0.f}, {700.f, 140.f}, ui::kPopup);
    engine::RectTransform& popupRect = *popup.rectTransform();
    popupRect.setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    // Measured from its top edge: shown, the banner hangs just below a screen's top bar and its buttons.
    popupRect.setPivot({0.5f, 1.f});
    popupRect.setAnchoredPosition({0.f, kBannerRestY});
    engine::GameObject& icon = ui::box(popup, "PlayerIcon", {-290.f, 0.f}, {90.f, 90.f}, {0.35f, 0.5f, 0.75f, 1.f});
    engine::Text& message = ui::label(popup, "Message", "", 28, {-92.f, 0.f}, {586.f, 120.f});
    engine::Button& accept = ui::button(popup, "AcceptButton", "Accept", {270.f, 32.f}, {140.f, 60.f});
    engine::Button& reject = ui::button(popup, "RejectButton", "Reject", {270.f, -34.f}, {140.f, 60.f});
    panel.setActive(false);

    // The view sits on a holder beside the panel rather than inside it, so hiding the panel leaves
    // the view's object active.
    auto& view = holder.addComponent<FriendRequestView>();
    view.m_mainPanel = &panel;
    view.m_friendRequestPoUp = &popup;
    view.m_challengeText = &message;
    view.m_playerIcon = icon.getComponent<engine::Image>();
    view.m_acceptButton = &accept;
    view.m_rejectButton = &reject;
    // The same body that the friends view has as its main panel, so both views refer to one object
    // and see the same active state.
    view.m_friendChallengePopup = friendsBody;
}

}  // namespace

engine::GameObject& buildFriendChallengeModule(engine::GameObject* parent) {
    // The bootstrap is added before any view exists, yet its awake searches the children for
    // views, so waking has to wait until this guard leaves scope at the return.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("FriendChallengeBootStrap", parent);
    root.addComponent<FriendChallengeBootStrap>();
    FriendChallengeView* panel = nullptr;
    engine::GameObject* body = nullptr;
    buildFriendsPanel(root, panel, body);
    // Must follow the friends panel, since body is null until that builder sets it.
    buildBanner(root, body);
    return root;
}

}  // namespace com::tarnwickgames::friendchallenge::v2
