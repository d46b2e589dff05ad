/*
 * Runs the profile form from its opening to the backend's answer. Opening copies the stored player
 * data into the widgets and replays the stored role and hands through the same code the buttons
 * use, so the choice strings and the ticks agree. A save joins those strings with the typed
 * fields, keeps a pending copy and dispatches the record; the answer applies that copy or drops
 * it. Password changes use a signal of their own but share the message box and its single timer.
 * Nothing can be dispatched until Initialize has created the signals.
 */
#include "settings/UpdatePlayerProfileView.h"

#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/AudioManager.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "settings/ProfileChecks.h"

namespace com::tarnwickgames::settings::v2 {
namespace {

// The sheet is added when the form is filled and removed by the home button; the form's picture
// and the picker's tiles both take their sprites from it.
constexpr const char* kSheet = "UI_Mainmenu";
// The attribution token of an accepted profile update (a setting of the attribution service).
constexpr const char* kProfileUpdatedToken = "pu7k2q";

void playClick() { common::AudioManager::PlaySound("ButtonClick"); }
engine::Preferences& prefs() { return engine::Runtime::current().preferences(); }

// The helpers from here on skip an unset reference, so a layout that lacks a widget loses only
// that widget's effect.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}
void setShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}
void setInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}
void setScale(const engine::Ref<engine::Button>& button, float s) {
    if (button) button->gameObject().transform().setLocalScale({s, s, s});
}
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}
// An unset field reads the same as a blank one.
std::string fieldText(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }
void clearField(const engine::Ref<engine::InputField>& field) {
    if (field) field->setText("");
}

}  // namespace

// Making new signals discards the old ones together with their subscribers, so a second call would
// cut the mediator off until it subscribed again.
void UpdatePlayerProfileView::Initialize() {
    if (player) picName = player->meta().icon;
    onUpdateProfileClickSignal = std::make_unique<ioc::Signal<UpdatePlayerProfile>>();
    OnChangePasswordinternalSignal = std::make_unique<ioc::Signal<ChangePasswordData>>();
    for (auto* b : {&bowlerButton, &allrounderButton, &batsmanButton}) setScale(*b, 1.f);
    for (auto* t : {&bowlerSelectText, &batsmanSelectText, &allrounderSelectText}) setText(*t, "SELECT");
}

// The hooks last only while the view is enabled: onDisable clears them, so enabling again does not
// make one click run its handler twice.
void UpdatePlayerProfileView::onEnable() {
    UIView::onEnable();
    hooks_.hook(homeButton, [this] { onHomeClicked(); });
    hooks_.hook(bowlerSelectButton, [this] { onBowlerSelectClicked(); });
    hooks_.hook(batsmanSelectButton, [this] { onBatsmanSelectClicked(); });
    hooks_.hook(allRounderSelectButton, [this] { OnAllRounderSelectClicked(); });
    hooks_.hook(bowlerButton, [this] { OnBowlerClicked(); });
    hooks_.hook(batsmanButton, [this] { OnBatsmanClicked(); });
    hooks_.hook(allrounderButton, [this] { OnAllrounderClicked(); });
    hooks_.hook(righthandbowler, [this] { OnrighthandbowleClicked(); });
    hooks_.hook(lefthandbowler, [this] { OnlefthandbowlerClicked(); });
    hooks_.hook(righthandbatsman, [this] { OnrighthandbatsmanClicked(); });
    hooks_.hook(lefthandbatsman, [this] { OnlefthandbatsmanClicked(); });
    hooks_.hook(righthandbatsman_all, [this] { Onrighthandbatsman_allClicked(); });
    hooks_.hook(lefthandbatsman_all, [this] { Onlefthandbatsman_allClicked(); });
    hooks_.hook(righthandbowler_all, [this] { Onrighthandbowle_allClicked(); });
    hooks_.hook(lefthandbowler_all, [this] { Onlefthandbowler_allClicked(); });
    hooks_.hook(continueButton, [this] { oncontinueClicked(); });
    hooks_.hook(UploadImageButton, [this] { OnUploadImageClicked(); });
    hooks_.hook(UploadImagecloseButton, [this] { OnCloseUploadImage(); });
    hooks_.hook(UpdateSelectedImageBtn, [this] { OnUpdateClicked(); });
    hooks_.hook(changePasswordButton, [this] { ChnagepasswordClicked(); });
    hooks_.hook(PassWordContinue, [this] { OnpasswordContinueClicked(); });
    hooks_.hook(PasswordcloseButton, [this] { PasswordCloseClicked(); });
    common::AnalyticsFunctions::InitializeAnalytics("load_profile_scene", "username", username);
}

// The picker is closed here as well, so the form does not come back with it open, and its tiles,
// whose callbacks capture this view, are destroyed.
void UpdatePlayerProfileView::onDisable() {
    hooks_.clear();
    setActive(UploadImagePopup, false);
    removeTiles();
    UIView::onDisable();
}

void UpdatePlayerProfileView::OnUpdatePlayerProfileView() {
    if (!player) return;
    const data::PlayerMetaData meta = player->meta();
    picName = meta.icon;
    // The sheet has to be added before the sprite below is looked up in it.
    common::ResourceProvide::AddSpriteSheet(kSheet, common::ResourceProvide::defaultPath);
    if (UpdateProfileImage) {
        // The icon "default" has a sprite name of its own; other icons get a prefix, so "Player03"
        // becomes "ProfilePics-Player03".
        common::ExtensionMethods::SetSprite(*UpdateProfileImage, kSheet,
                                            meta.icon == "default" ? std::string("PlayerJoin-SprPlayerProfileIcon")
                                                                   : "ProfilePics-" + meta.icon);
    }
    setText(playernameText, meta.userName.size() > 20 ? meta.userName.substr(0, 21) + "..." : meta.userName);
    setText(gamerIdText, meta.displayName);
    username = meta.displayName;
    if (phonenumberText) phonenumberText->setText(meta.mobileNumber);
    // A stored address that fails the check is shown as a blank field. The flag remembers this, so
    // typedEmail can tell a hidden address from one the player cleared.
    storedEmailHidden_ = !validateEmail(meta.emailId);
    if (emailText) emailText->setText(storedEmailHidden_ ? std::string() : meta.emailId);
    setActive(profilePanel, true);
    setActive(settingsPanel, false);

    // A masked type leaves just the player's own role card interactable. For "batting" the batsman
    // card stays on, while the all-rounder and bowler cards are disabled and their locks shown.
    if (meta.maskPlayerPlayingType) {
        // A row holds a stored type, its own card, the two locks to show and the two cards to
        // disable. The pointers refer to the view's members, so no references are copied.
        struct Lock {
            const char* type;
            engine::Ref<engine::Button>* own;
            engine::Ref<engine::Image>* lockA;
            engine::Ref<engine::Image>* lockB;
            engine::Ref<engine::Button>* otherA;
            engine::Ref<engine::Button>* otherB;
        };
        for (const Lock& l : {Lock{"allRounder", &allrounderButton, &bat_Lock, &bowl_Lock, &batsmanButton, &bowlerButton},
                              Lock{"batting", &batsmanButton, &all_Lock, &bowl_Lock, &allrounderButton, &bowlerButton},
                              Lock{"bowling", &bowlerButton, &all_Lock, &bat_Lock, &allrounderButton, &batsmanButton}}) {
            if (meta.type != l.type) continue;
            setInteractable(*l.own, true);
            setShown(*l.lockA, true);
            setShown(*l.lockB, true);
            setInteractable(*l.otherA, false);
            setInteractable(*l.otherB, false);
        }
    } else {
        // Locks and button states persist between openings, so the unmasked case has to undo what
        // an earlier masked fill set.
        for (auto* lock : {&all_Lock, &bat_Lock, &bowl_Lock}) setShown(*lock, false);
        for (auto* b : {&allrounderButton, &batsmanButton, &bowlerButton}) setInteractable(*b, true);
        for (auto* lock : {&batStyle_Lock, &bowlStyle_Lock, &allStyle_Lock}) setShown(*lock, meta.maskPlayerPlayingStyle);
    }

    // Every stored role is chosen again, so a save sends the player's own role.
    if (meta.type == "allRounder") {
        setText(allrounderSelectText, "SELECTED");
        OnAllrounderClicked();
        // The two hands are tested separately. A stored value other than "right" or "left" ticks
        // nothing and leaves its style string as it was.
        if (meta.battingStyle == "right") Onrighthandbatsman_allClicked();
        if (meta.battingStyle == "left") Onlefthandbatsman_allClicked();
        if (meta.bowlingStyle == "right") Onrighthandbowle_allClicked();
        if (meta.bowlingStyle == "left") Onlefthandbowler_allClicked();
        setShown(allStyle_Lock, meta.maskPlayerPlayingStyle);
    } else if (meta.type == "batting") {
        OnBatsmanClicked();
        if (meta.battingStyle == "right") OnrighthandbatsmanClicked();
        if (meta.battingStyle == "left") OnlefthandbatsmanClicked();
        setShown(batStyle_Lock, meta.maskPlayerPlayingStyle);
    } else if (meta.type == "bowling") {
        OnBowlerClicked();
        if (meta.bowlingStyle == "right") OnrighthandbowleClicked();
        if (meta.bowlingStyle == "left") OnlefthandbowlerClicked();
        setShown(bowlStyle_Lock, meta.maskPlayerPlayingStyle);
    }
}

// Makes one role current: its card grows to 1.2 and its marker and hand panel show, while the
// other two go back to normal. The style strings are the ones the stored type is compared with on
// opening, so both places must change together. The hand strings are left alone, since the hand
// handlers set them.
void UpdatePlayerProfileView::chooseRole(Role role) {
    const auto pick = [role](Role r) { return r == role; };
    setScale(bowlerButton, pick(Role::Bowling) ? 1.2f : 1.f);
    setScale(batsmanButton, pick(Role::Batting) ? 1.2f : 1.f);
    setScale(allrounderButton, pick(Role::AllRounder) ? 1.2f : 1.f);
    style = role == Role::Bowling ? "bowling" : role == Role::Batting ? "batting" : "allRounder";
    setActive(selectImageBowler, pick(Role::Bowling));
    setActive(SelectionBowlerpanel, pick(Role::Bowling));
    setActive(selectImageBatsman, pick(Role::Batting));
    setActive(SelectionBatsmanpanel, pick(Role::Batting));
    setActive(selectImageAllrounder, pick(Role::AllRounder));
    setActive(SelectionAllrounderpanel, pick(Role::AllRounder));
}

void UpdatePlayerProfileView::onBowlerSelectClicked() {
    chooseRole(Role::Bowling);
    setText(bowlerSelectText, "SELECTED");
}
void UpdatePlayerProfileView::onBatsmanSelectClicked() {
    chooseRole(Role::Batting);
    setText(batsmanSelectText, "SELECTED");
}
void UpdatePlayerProfileView::OnAllRounderSelectClicked() { chooseRole(Role::AllRounder); }
void UpdatePlayerProfileView::OnBowlerClicked() { chooseRole(Role::Bowling); }
void UpdatePlayerProfileView::OnBatsmanClicked() { chooseRole(Role::Batting); }
void UpdatePlayerProfileView::OnAllrounderClicked() { chooseRole(Role::AllRounder); }

// The right and left markers are separate objects, so a pick has to switch both to keep a single
// one showing.
void UpdatePlayerProfileView::tick(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off) {
    setActive(on, true);
    setActive(off, false);
}

// A pick for a single role fills the unused hand with "0": a right-handed bowler ends with
// batingstyle "0" and bowlingstyle "right".
void UpdatePlayerProfileView::OnrighthandbowleClicked() {
    batingstyle = "0";
    bowlingstyle = "right";
    tick(selectrighthandbowler, selectlefthandbowler);
}
void UpdatePlayerProfileView::OnlefthandbowlerClicked() {
    batingstyle = "0";
    bowlingstyle = "left";
    tick(selectlefthandbowler, selectrighthandbowler);
}
void UpdatePlayerProfileView::OnrighthandbatsmanClicked() {
    batingstyle = "right";
    bowlingstyle = "0";
    tick(selectrighthandbatsman, selectlefthandbatsman);
}
void UpdatePlayerProfileView::OnlefthandbatsmanClicked() {
    batingstyle = "left";
    bowlingstyle = "0";
    tick(selectlefthandbatsman, selectrighthandbatsman);
}
// The all-rounder handlers write one hand and leave the other, so batting right and bowling left
// takes two picks and ends with batingstyle "right" and bowlingstyle "left".
void UpdatePlayerProfileView::Onrighthandbatsman_allClicked() {
    batingstyle = "right";
    tick(selectrighthandbatsman_all, selectlefthandbatsman_all);
}
void UpdatePlayerProfileView::Onlefthandbatsman_allClicked() {
    batingstyle = "left";
    tick(selectlefthandbatsman_all, selectrighthandbatsman_all);
}
void UpdatePlayerProfileView::Onrighthandbowle_allClicked() {
    bowlingstyle = "right";
    tick(selectrighthandbowler_all, selectlefthandbowler_all);
}
void UpdatePlayerProfileView::Onlefthandbowler_allClicked() {
    bowlingstyle = "left";
    tick(selectlefthandbowler_all, selectrighthandbowler_all);
}

// Typed text wins. If the field is blank and the stored address was hidden at opening, the stored
// address is returned, so saving other changes does not erase it. A shown address that the player
// cleared stays blank.
std::string UpdatePlayerProfileView::typedEmail() const {
    const std::string typed = fieldText(emailText);
    if (typed.empty() && storedEmailHidden_ && player) return player->meta().emailId;
    return typed;
}

void UpdatePlayerProfileView::oncontinueClicked() {
    playClick();
    if (!player) return;
    const std::string phone = fieldText(phonenumberText);
    const std::string email = typedEmail();
    const data::PlayerMetaData meta = player->meta();
    // The check gets the entered and the stored values together; a hidden address left alone
    // arrives as the same text on both sides. A problem ends the save before anything is
    // dispatched.
    if (auto problem = profileSaveProblem(phone, email, meta.mobileNumber, meta.emailId)) {
        showMessage(*problem, kRed);
        return;
    }
    // The record is filled by position and the six values are all strings, so a changed order
    // would still compile.
    send({style, batingstyle, bowlingstyle, phone, email, picName});
    if (responseText) responseText->setColor(kGreen);
}

// The pending copy has to be stored first: an answer raised during the dispatch can then find it,
// and the dispatch moves the record away.
void UpdatePlayerProfileView::send(UpdatePlayerProfile record) {
    // The live player takes the record only once the backend accepts it.
    pending_ = record;
    if (onUpdateProfileClickSignal) onUpdateProfileClickSignal->dispatch(std::move(record));
}

// Replaces whatever the box shows and restarts its timer. With one message at 0 s and another at
// 1.5 s, the second stays until 3.5 s instead of vanishing at 2 s.
void UpdatePlayerProfileView::showMessage(const std::string& message, engine::Color colour) {
    setText(responseText, message);
    if (responseText) responseText->setColor(colour);
    setActive(serviceResponsePopup, true);
    // A new message gets the whole two seconds.
    if (message_) stopRoutine(message_);
    message_ = startRoutine(ShowResponse());
}

engine::Routine UpdatePlayerProfileView::ShowResponse() {
    co_await engine::seconds(2.f);
    setText(responseText, " ");
    setActive(serviceResponsePopup, false);
    // Clearing the id marks the box as having no running timer, so the next message does not try
    // to stop a finished routine.
    message_ = {};
}

// Only the exact lower-case "success" copies the pending record into the live player. The password
// answer is compared with "SUCCESS", so the two tests are not interchangeable.
void UpdatePlayerProfileView::ServiceResponseView(const std::string& message, const std::string& response) {
    if (response == "success") {
        common::AnalyticsFunctions::TriggerAnalyticsEvent("response_update_profile_success", "username", username);
        common::AttributionFunctions::TriggerAttributionEvent(kProfileUpdatedToken);
        if (pending_ && player) {
            player->UpdateProfile(*pending_);
            // An empty icon leaves the saved picture setting as it was.
            if (!pending_->profileIcon.empty()) prefs().setString("profilePic", pending_->profileIcon);
        }
    } else {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_update_profile_failure", {"username", "failuremessage"}, {username, message});
    }
    // Either answer ends the wait, and clearing the record keeps a repeated answer from applying
    // it twice.
    pending_.reset();
    showMessage(message, response == "success" ? kGreen : kRed);
}

// Child 0 of the grid is not a tile, so the loop starts at 1: a grid of ten children loses the
// nine after the first. The reference to the last tile is cleared because its object is among
// those destroyed.
void UpdatePlayerProfileView::removeTiles() {
    if (engine::GameObject* grid = profileImageContainer.get()) {
        for (std::size_t i = 1; i < grid->childCount(); ++i) grid->child(i).destroy();
    }
    profilepicPacksView = nullptr;
}

// Each opening starts afresh: old tiles go before new ones are added, and the earlier pick is
// forgotten, so clicking update without a new pick sends nothing. If the template or the grid is
// unset, the popup still opens, without tiles.
void UpdatePlayerProfileView::OnUploadImageClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_upload_image", "username", username);
    playClick();
    removeTiles();
    picked_.reset();
    setActive(UploadImagePopup, true);
    if (!profilepicPacksViewTemplate || !profileImageContainer) return;
    for (int i = 1; i <= 9; ++i) {
        // The prefix already holds the zero, which suits single digits only: 1 gives "Player01",
        // but 10 would give "Player010".
        const std::string name = "Player0" + std::to_string(i);
        engine::GameObject& copy =
            engine::GameObject::instantiate(profilepicPacksViewTemplate->gameObject(), profileImageContainer.get());
        copy.setName("Tile" + std::to_string(i));
        // Three rows of three under the grid's title.
        if (auto* rect = copy.rectTransform()) {
            // The remainder picks the column and the integer division the row, so the division
            // must happen before the cast. Tile 5 has column 1 and row 1, which puts it at x 0, y
            // -20; tile 9 has column 2 and row 2 and lands at x 190, y -200.
            rect->setAnchoredPosition({-190.f + 190.f * static_cast<float>((i - 1) % 3),
                                       160.f - 180.f * static_cast<float>((i - 1) / 3)});
        }
        auto* tile = copy.getComponent<ProfilePicPackView>();
        profilepicPacksView = tile;
        if (tile->m_profileSelectionImage) {
            common::ExtensionMethods::SetSprite(*tile->m_profileSelectionImage, kSheet, "ProfilePics-" + name);
        }
        copy.setActive(true);
        // The tile named like the current picture gets its first child switched on, which sets it
        // apart from the rest.
        if (name == picName && copy.childCount() > 0) copy.child(0).setActive(true);
        tile->Initialize(name);
        // A pick is only remembered here. picName keeps its value until the update button is
        // clicked, so closing the picker leaves the picture unchanged.
        tile->onPicked = [this](const std::string& icon) { picked_ = icon; };
    }
}

void UpdatePlayerProfileView::OnCloseUploadImage() {
    playClick();
    setActive(UploadImagePopup, false);
    removeTiles();
}

void UpdatePlayerProfileView::OnUpdateClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_update_profile", "username", username);
    playClick();
    // Only a tile picked in this picker sends a picture.
    if (player && !player->meta().icon.empty() && picked_) {
        picName = *picked_;
        if (UpdateProfileImage) common::ExtensionMethods::SetSprite(*UpdateProfileImage, kSheet, "ProfilePics-" + picName);
        // The record carries the whole form, so the role, hands, phone and e-mail go along with
        // the new picture as they stand now.
        send({style, batingstyle, bowlingstyle, fieldText(phonenumberText), typedEmail(), picName});
    }
    setActive(UploadImagePopup, false);
    removeTiles();
}

// Undoes the opening: the sheet added there is removed and the settings panel takes the form's
// place. The message box is closed too, so an old answer is not left showing over the settings.
void UpdatePlayerProfileView::onHomeClicked() {
    common::ResourceProvide::RemoveSpriteSheet(kSheet);
    playClick();
    setActive(profilePanel, false);
    setActive(settingsPanel, true);
    setActive(serviceResponsePopup, false);
}

void UpdatePlayerProfileView::ChnagepasswordClicked() {
    playClick();
    setActive(changePasswordPopup, true);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_change_password", "username", username);
}

// The fields are emptied as the popup closes, so typed passwords do not reappear the next time it
// opens.
void UpdatePlayerProfileView::PasswordCloseClicked() {
    playClick();
    for (auto* f : {&oldPasswordInputField, &newPasswordInputField, &RetypePasswordInputField}) clearField(*f);
    setActive(changePasswordPopup, false);
}

void UpdatePlayerProfileView::OnpasswordContinueClicked() {
    playClick();
    const std::string oldP = fieldText(oldPasswordInputField);
    const std::string newP = fieldText(newPasswordInputField);
    // All three entries are checked, but only the old and the new password are sent. A problem
    // leaves the fields as typed, so the player can correct them.
    if (auto problem = passwordProblem(oldP, newP, fieldText(RetypePasswordInputField))) {
        showMessage(*problem, kRed);
        return;
    }
    // The popup stays open while the request runs; an accepted answer or the close button closes
    // it.
    if (OnChangePasswordinternalSignal) OnChangePasswordinternalSignal->dispatch(ChangePasswordData{oldP, newP});
}

// Fills the message box itself instead of calling showMessage, because its two seconds must end in
// afterPasswordAnswer, which can also close the password form. It still goes through message_, so
// this answer takes over from a timer already running.
void UpdatePlayerProfileView::ShowChangePasswordResponse(const std::string& response, const std::string& message) {
    const bool accepted = response == "SUCCESS";
    setText(responseText, message);
    setActive(serviceResponsePopup, true);
    if (accepted) {
        common::AnalyticsFunctions::TriggerAnalyticsEvent("response_change_password_success", "username", username);
    } else {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_change_password_failure", {"username", "failuremessage"}, {username, message});
    }
    if (responseText) responseText->setColor(accepted ? kGreen : kRed);
    if (message_) stopRoutine(message_);
    message_ = startRoutine(afterPasswordAnswer(accepted));
}

engine::Routine UpdatePlayerProfileView::afterPasswordAnswer(bool accepted) {
    co_await engine::seconds(2.f);
    // The accepted password is already remembered (the change command stores what it sent).
    if (accepted) {
        // A refusal skips this block, so the popup and the typed passwords stay for another try.
        playClick();
        for (auto* f : {&oldPasswordInputField, &newPasswordInputField, &RetypePasswordInputField}) clearField(*f);
        setActive(changePasswordPopup, false);
    }
    setText(responseText, " ");
    setActive(serviceResponsePopup, false);
    message_ = {};
}

}  // namespace com::tarnwickgames::settings::v2
