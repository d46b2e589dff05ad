/*
 * Builds the settings screen and the profile form as a tree of objects in code, and gives the two
 * view components references to the widgets they drive. The entry point makes the root with the
 * bootstrap, then the canvas, then the settings panel, whose body is passed on to the profile
 * form. Small helpers make the repeated groups and fill the references their callers pass in.
 * Panels and popups are left inactive until other code switches them on. Child order and parent
 * links matter, because the views find some objects through them.
 */
#include "settings/SettingsBootStrap.h"

#include <array>
#include <string>

#include "common/ApplicationPanel.h"
#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "settings/ProfilePicPackView.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsView.h"
#include "settings/UpdatePlayerProfileView.h"

namespace com::tarnwickgames::settings::v2 {

namespace ui = common::shellui;

// The context is made when the object wakes, not in a constructor, and is handed this bootstrap.
void SettingsBootStrap::awake() { setContext(ioc::makeContext<SettingsContext>(this)); }

namespace {

// Invisible, yet a box in this colour still has an image that can take the pointer; the form's
// holder has to switch that off.
constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
// Black at alpha 0.6, so about 40 percent of what lies behind a popup still shows through.
constexpr engine::Color kOverlay{0.f, 0.f, 0.f, 0.6f};
constexpr engine::Color kLock{0.f, 0.f, 0.f, 0.55f};
constexpr engine::Color kMark{1.f, 0.85f, 0.2f, 1.f};

// Both lookups are dereferenced without a test, so the button must have a child named "Text" that
// holds a Text component. Renaming that child breaks every caller.
engine::Text& caption(engine::Button& button) {
    return *button.gameObject().findChild("Text")->getComponent<engine::Text>();
}

// A mark laid over a widget that only shows (a highlight, a tick, a lock): it never takes the pointer.
engine::GameObject& mark(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, engine::Color colour) {
    engine::GameObject& object = ui::box(parent, name, position, size, colour);
    object.getComponent<engine::Image>()->setRaycastTarget(false);
    // Starts hidden; whoever holds the reference turns it on. Callers that want the image rather
    // than the object fetch it from the result.
    object.setActive(false);
    return object;
}

// The view component sits on the holder, while the panel it shows is the body inside it. Hiding
// the body at the end therefore leaves the view's own object active. The body is returned because
// the profile form needs a reference to it.
engine::GameObject& buildSettingsPanel(engine::GameObject& canvas) {
    const ui::ScreenLayers layers = ui::screenLayers(canvas, "SettingsScreen");
    engine::GameObject& object = layers.holder;
    engine::GameObject& body = layers.body;
    body.addComponent<common::ApplicationPanel>(common::ApplicationPanel::Role::Settings);
    auto& view = object.addComponent<SettingsView>();
    view.m_mainPanel = &body;
    view.m_homeButton = &ui::screenHeader(body, "Settings").home;

    ui::label(body, "SfxLabel", "Effects", 30, {-220.f, 400.f}, {200.f, 50.f});
    view.m_sfxSlider = &ui::slider(body, "SfxSlider", {90.f, 400.f}, {400.f, 36.f});
    ui::label(body, "MusicLabel", "Music", 30, {-220.f, 310.f}, {200.f, 50.f});
    view.m_musicSlider = &ui::slider(body, "MusicSlider", {90.f, 310.f}, {400.f, 36.f});

    ui::label(body, "VersionLabel", "Version", 28, {-200.f, 210.f}, {220.f, 44.f});
    // Created empty: SettingsView writes the version when it is enabled, and the referral code
    // once its mediator passes it on.
    view.m_VersionText = &ui::label(body, "VersionText", "", 28, {120.f, 210.f}, {300.f, 44.f});
    ui::label(body, "ReferralLabel", "Your code", 28, {-200.f, 130.f}, {220.f, 44.f});
    view.m_ReferralCodeText = &ui::label(body, "ReferralCodeText", "", 30, {40.f, 130.f}, {220.f, 44.f});
    view.m_shareButton = &ui::button(body, "ShareButton", "Invite", {240.f, 130.f}, {180.f, 70.f});

    view.m_helpBtn = &ui::button(body, "HelpButton", "Help", {0.f, 10.f}, {420.f, 90.f});
    view.m_updateProfileBtn = &ui::button(body, "UpdateProfileButton", "Update profile", {0.f, -110.f}, {420.f, 90.f});
    engine::Button& logout = ui::button(body, "LogoutButton", "Sign Out", {0.f, -230.f}, {420.f, 90.f});
    view.m_logoutBtn = &logout;
    // Kept apart from its button because the view rewrites it: "Register" for a guest, "Sign Out"
    // for others.
    view.m_logOutText = &caption(logout);

    // The dark overlay is the popup's direct parent, and SettingsView depends on that: it stores
    // the popup alone and reaches the overlay through parent() to show or hide the whole
    // confirmation. A further object between the two would leave the overlay in place.
    engine::GameObject& holder = ui::panel(body, "LogoutConfirmation", {0.f, 0.f}, {1.f, 1.f}, kOverlay);
    engine::GameObject& popup = ui::box(holder, "Popup", {0.f, 0.f}, {600.f, 360.f}, ui::kPopup);
    ui::label(popup, "Message", "Do you want to sign out?", 34, {0.f, 90.f}, {560.f, 80.f});
    view.m_yesBtn = &ui::button(popup, "YesButton", "Yes", {-140.f, -90.f}, {220.f, 90.f});
    view.m_noButton = &ui::button(popup, "NoButton", "No", {140.f, -90.f}, {220.f, 90.f});
    // Starts at scale zero so that the first opening grows; the view animates it to 1 in 0.15
    // seconds.
    popup.transform().setLocalScale({0.f, 0.f, 0.f});
    view.m_logoutPopup = &popup;
    holder.setActive(false);
    body.setActive(false);
    return body;
}

// A role card with its highlight and lock, and the select button with its caption under it.
void roleCard(engine::GameObject& form, const char* name, const char* title, float x, engine::Ref<engine::Button>& card,
              engine::Ref<engine::GameObject>& highlight, engine::Ref<engine::Image>& lock,
              engine::Ref<engine::Button>& select, engine::Ref<engine::Text>& selectText) {
    // The name is a base for object names: "Batsman" gives "BatsmanButton" and
    // "BatsmanSelectButton". The title is what the player reads. Cards are 200 wide and their
    // callers place them 230 apart, which leaves a gap of 30.
    engine::Button& button = ui::button(form, std::string(name) + "Button", title, {x, 200.f}, {200.f, 110.f});
    card = &button;
    highlight = &mark(button.gameObject(), "Selected", {0.f, -50.f}, {180.f, 8.f}, kMark);
    // As large as the card, so it darkens all of it. Since a mark ignores the pointer, a locked
    // card can still be pressed, and the listener has to decide what a press means then.
    lock = mark(button.gameObject(), "Lock", {0.f, 0.f}, {200.f, 110.f}, kLock).getComponent<engine::Image>();
    engine::Button& choose = ui::button(form, std::string(name) + "SelectButton", "SELECT", {x, 115.f}, {170.f, 50.f});
    // The card and the button under it are two separate buttons, so code that wants presses on
    // either must listen to both.
    select = &choose;
    selectText = &caption(choose);
}

// A hand choice: a button with its tick.
void hand(engine::GameObject& panel, const std::string& name, const char* title, engine::Vec2 at,
          engine::Ref<engine::Button>& button, engine::Ref<engine::GameObject>& tick) {
    engine::Button& b = ui::button(panel, name, title, at, {150.f, 60.f});
    button = &b;
    // Half a button measures 75 by 30. The tick, 18 wide and centred at 60, 20, reaches 69 by 29
    // and so stays inside the upper right corner.
    tick = &mark(b.gameObject(), "Tick", {60.f, 20.f}, {18.f, 18.f}, kMark);
}

engine::GameObject& handPanel(engine::GameObject& form, const char* name, engine::Ref<engine::GameObject>& panel,
                              engine::Ref<engine::Image>& lock) {
    // The three roles' panels take this same position and size, so showing two at once would lay
    // one over the other. They start hidden for that reason too.
    engine::GameObject& p = ui::box(form, name, {0.f, 20.f}, {680.f, 130.f}, kClear);
    panel = &p;
    p.setActive(false);
    lock = mark(p, "StyleLock", {0.f, 0.f}, {680.f, 130.f}, kLock).getComponent<engine::Image>();
    return p;
}

// Makes a holder with the view component and, inside it, the form that is shown and hidden. The
// settings body must already exist, because the view keeps a reference to it.
void buildProfileForm(engine::GameObject& canvas, engine::GameObject& settingsBody) {
    engine::GameObject& object = ui::panel(canvas, "ProfileForm", {0.f, 0.f}, {1.f, 1.f}, kClear);
    // The holder is transparent and stays active while the form is hidden. With its image still a
    // pointer target it would take presses meant for the settings panel behind it.
    object.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::GameObject& form = ui::panel(object, "Form", {0.f, 0.f}, {1.f, 1.f}, ui::kScreen);
    auto& v = object.addComponent<UpdatePlayerProfileView>();
    v.m_mainPanel = &form;
    // The same object as m_mainPanel: switching it through either reference changes both.
    v.profilePanel = &form;
    v.settingsPanel = &settingsBody;

    v.homeButton = &ui::screenHeader(form, "Profile").home;
    // The picture with its button under it, the name beside them; the role cards below both.
    v.UpdateProfileImage = ui::box(form, "ProfileImage", {-240.f, 410.f}, {120.f, 120.f}, ui::kTextColour)
                               .getComponent<engine::Image>();
    v.UploadImageButton = &ui::button(form, "UploadImageButton", "Picture", {-240.f, 315.f}, {170.f, 54.f});
    v.playernameText = &ui::label(form, "PlayerName", "", 34, {90.f, 430.f}, {460.f, 50.f});
    v.gamerIdText = &ui::label(form, "GamerId", "", 28, {90.f, 375.f}, {460.f, 44.f});

    // The references are filled in the order card, highlight, lock, select button, caption. Card
    // and select button have the same type, so swapping them would compile.
    roleCard(form, "Batsman", "Batsman", -230.f, v.batsmanButton, v.selectImageBatsman, v.bat_Lock,
             v.batsmanSelectButton, v.batsmanSelectText);
    roleCard(form, "Bowler", "Bowler", 0.f, v.bowlerButton, v.selectImageBowler, v.bowl_Lock, v.bowlerSelectButton,
             v.bowlerSelectText);
    // Object name and title differ here: "Allrounder" stays free of the hyphen that the player
    // sees.
    roleCard(form, "Allrounder", "All-rounder", 230.f, v.allrounderButton, v.selectImageAllrounder, v.all_Lock,
             v.allRounderSelectButton, v.allrounderSelectText);

    engine::GameObject& bat = handPanel(form, "SelectionBatsmanPanel", v.SelectionBatsmanpanel, v.batStyle_Lock);
    hand(bat, "LeftHandBatsman", "Left", {-90.f, 0.f}, v.lefthandbatsman, v.selectlefthandbatsman);
    hand(bat, "RightHandBatsman", "Right", {90.f, 0.f}, v.righthandbatsman, v.selectrighthandbatsman);
    engine::GameObject& bowl = handPanel(form, "SelectionBowlerPanel", v.SelectionBowlerpanel, v.bowlStyle_Lock);
    hand(bowl, "LeftHandBowler", "Left arm", {-90.f, 0.f}, v.lefthandbowler, v.selectlefthandbowler);
    hand(bowl, "RightHandBowler", "Right arm", {90.f, 0.f}, v.righthandbowler, v.selectrighthandbowler);
    engine::GameObject& all = handPanel(form, "SelectionAllrounderPanel", v.SelectionAllrounderpanel, v.allStyle_Lock);
    // An all-rounder picks a batting and a bowling hand, so four buttons share the row. At 150
    // wide they leave gaps of 15 within a pair and 20 between the pairs, and span 650 of the
    // panel's 680.
    hand(all, "LeftHandBatsmanAll", "Bat left", {-250.f, 0.f}, v.lefthandbatsman_all, v.selectlefthandbatsman_all);
    hand(all, "RightHandBatsmanAll", "Bat right", {-85.f, 0.f}, v.righthandbatsman_all, v.selectrighthandbatsman_all);
    hand(all, "LeftHandBowlerAll", "Bowl left", {85.f, 0.f}, v.lefthandbowler_all, v.selectlefthandbowler_all);
    hand(all, "RightHandBowlerAll", "Bowl right", {250.f, 0.f}, v.righthandbowler_all, v.selectrighthandbowler_all);
    // The locks over the roles' hands show only where the hands are fixed.
    for (auto* lock : {&v.batStyle_Lock, &v.bowlStyle_Lock, &v.allStyle_Lock}) (*lock)->gameObject().setActive(false);

    ui::label(form, "MobileLabel", "Mobile", 28, {-260.f, -95.f}, {160.f, 44.f});
    v.phonenumberText = &ui::inputField(form, "PhoneNumberInput", "Mobile number", {80.f, -95.f}, {500.f, 70.f}, 28);
    ui::label(form, "EmailLabel", "E-mail", 28, {-260.f, -185.f}, {160.f, 44.f});
    v.emailText = &ui::inputField(form, "EmailInput", "E-mail address", {80.f, -185.f}, {500.f, 70.f}, 28);
    v.continueButton = &ui::button(form, "ContinueButton", "Save", {0.f, -300.f}, {360.f, 90.f});
    v.changePasswordButton = &ui::button(form, "ChangePasswordButton", "Change password", {0.f, -410.f}, {360.f, 80.f});

    // The picture picker: a title row (never a tile), then the tiles made when it opens.
    engine::GameObject& picker = ui::panel(form, "UploadImagePopup", {0.f, 0.f}, {1.f, 1.f}, kOverlay);
    engine::GameObject& pickerBox = ui::box(picker, "Box", {0.f, 0.f}, {640.f, 820.f}, ui::kPopup);
    engine::GameObject& grid = ui::box(pickerBox, "Grid", {0.f, 40.f}, {600.f, 620.f}, kClear);
    // Has to be the grid's first child. Picking a tile clears frames from child 1 onwards, so
    // without the title in front the first tile would keep its frame.
    ui::label(grid, "Title", "Choose a picture", 34, {0.f, 280.f}, {560.f, 50.f});
    v.profileImageContainer = &grid;
    // The template hangs in the box, not in the grid, so it is never counted among the tiles.
    engine::GameObject& tileObject = ui::box(pickerBox, "TileTemplate", {0.f, 0.f}, {150.f, 150.f}, ui::kButton);
    // Made before the picture so that it becomes the tile's child 0, the one that is hidden when
    // another tile is picked. At 160 against the tile's 150 it shows as a rim.
    engine::GameObject& frame = mark(tileObject, "Frame", {0.f, 0.f}, {160.f, 160.f}, kMark);
    auto& tile = tileObject.addComponent<ProfilePicPackView>();
    tile.m_ImageFrame = &frame;
    tile.m_profileSelectionImage =
        ui::box(tileObject, "Picture", {0.f, 0.f}, {130.f, 130.f}, ui::kTextColour).getComponent<engine::Image>();
    // The picture covers most of the tile, and the button is on the tile itself; a picture that
    // took the pointer would be in the way of the press.
    tile.m_profileSelectionImage->setRaycastTarget(false);
    tile.m_selectImageButton = &tileObject.addComponent<engine::Button>();
    // Copies keep this reference unchanged, so tiles made from the template clear each other's
    // frames in the one grid.
    tile.profileImageContainer = &grid;
    // Inactive because it is there to be copied, not to be seen or pressed.
    tileObject.setActive(false);
    v.profilepicPacksViewTemplate = &tile;
    v.UploadImagecloseButton = &ui::button(pickerBox, "UploadImageCloseButton", "Close", {-150.f, -350.f}, {240.f, 80.f});
    v.UpdateSelectedImageBtn = &ui::button(pickerBox, "UpdateSelectedImageButton", "Apply", {150.f, -350.f}, {240.f, 80.f});
    picker.setActive(false);
    v.UploadImagePopup = &picker;

    engine::GameObject& password = ui::panel(form, "ChangePasswordPopup", {0.f, 0.f}, {1.f, 1.f}, kOverlay);
    engine::GameObject& passwordBox = ui::box(password, "Box", {0.f, 0.f}, {640.f, 620.f}, ui::kPopup);
    ui::label(passwordBox, "Title", "Change password", 38, {0.f, 250.f}, {560.f, 60.f});
    // The last argument is true for the three password inputs and left out for phone and e-mail; a
    // further password input needs it as well.
    v.oldPasswordInputField = &ui::inputField(passwordBox, "OldPasswordInput", "Old password", {0.f, 150.f}, {520.f, 76.f}, 30, true);
    v.newPasswordInputField = &ui::inputField(passwordBox, "NewPasswordInput", "New password", {0.f, 50.f}, {520.f, 76.f}, 30, true);
    v.RetypePasswordInputField =
        &ui::inputField(passwordBox, "RetypePasswordInput", "Retype new password", {0.f, -50.f}, {520.f, 76.f}, 30, true);
    v.PassWordContinue = &ui::button(passwordBox, "PasswordContinueButton", "Change", {140.f, -200.f}, {220.f, 80.f});
    v.PasswordcloseButton = &ui::button(passwordBox, "PasswordCloseButton", "Close", {-140.f, -200.f}, {220.f, 80.f});
    password.setActive(false);
    v.changePasswordPopup = &password;

    // The message box lies over everything of the form and only shows.
    engine::GameObject& message = mark(form, "ServiceResponsePopup", {0.f, -535.f}, {640.f, 100.f}, ui::kPopup);
    v.responseText = &ui::label(message, "Text", " ", 30, {0.f, 0.f}, {600.f, 90.f});
    v.serviceResponsePopup = &message;
    form.setActive(false);
}

}  // namespace

engine::GameObject& buildSettingsModule(engine::GameObject* parent) {
    // Made before any object and kept until the return, so it spans the whole build. The views
    // hook their buttons in onEnable through references that are filled after addComponent; waking
    // earlier, they would find them null and stay deaf.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("SettingsBootStrap", parent);
    // The bootstrap sits on the root, above the canvas, so that the views are descendants of the
    // object that owns their context.
    root.addComponent<SettingsBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("SettingsCanvas", &root, 10);
    // Must come before the form, which takes the returned body.
    engine::GameObject& settingsBody = buildSettingsPanel(canvas);
    buildProfileForm(canvas, settingsBody);
    return root;
}

}  // namespace com::tarnwickgames::settings::v2
