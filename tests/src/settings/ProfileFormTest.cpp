// The profile form and the password form: their checks, what a save sends and when the live player
// and the remembered credentials take the change.

#include <gtest/gtest.h>

#include <optional>

#include "LayoutChecks.h"
#include "SettingsFixture.h"
#include "engine/RectTransform.h"
#include "engine/Image.h"
#include "Utitlity/SaveSystem.h"
#include "settings/ProfileChecks.h"
#include "settings/UpdatePlayerProfileView.h"

namespace {

using namespace com::tarnwickgames;
using namespace com::tarnwickgames::settings::v2;
using settingstest::SettingsFixture;

// The check goes by order: no change at all, then the e-mail, then the number. A field is judged
// only if it differs from the stored value and is not empty. An empty result means the save may go
// ahead.
TEST(ProfileChecks, TheSaveCheckNamesTheFirstProblem) {
    struct Case {
        std::string phone, email, storedPhone, storedEmail;
        std::optional<std::string> problem;
    };
    // The number needs at least ten digits: 987654321 has nine and fails, 9876543210 passes. Text
    // around the digits does not matter, and neither do a leading plus or an eleventh digit.
    const std::vector<Case> cases{
        {"9876543210", "a@b.com", "9876543210", "a@b.com", "You made no changes to update profile"},
        {"", "", "", "", "You made no changes to update profile"},  // nothing stored, nothing typed
        {"9876543210", "not-an-address", "", "a@b.com", "Invalid Email ID"},
        {"12345", "a@b.com", "", "a@b.com", "Invalid Mobile Number"},
        {"12345", "bad", "", "a@b.com", "Invalid Email ID"},  // e-mail first
        {"", "a@b.com", "9876543210", "a@b.com", std::nullopt},  // an emptied number is a change
        {"9876543210", "", "9876543210", "a@b.com", std::nullopt},  // an emptied address too
        {"call me on 98765432100 please", "a@b.com", "", "a@b.com", std::nullopt},
        {"+1234567890", "a@b.com", "", "a@b.com", std::nullopt},
        {"987654321", "a@b.com", "", "a@b.com", "Invalid Mobile Number"},
        {"9876543210", "bad stored", "", "bad stored", std::nullopt},  // a stored address is not judged again
        {"9876543210", "first.last@mail.example.org", "", "", std::nullopt},
        {"9876543210", "x@10.0.0.1", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profileSaveProblem(c.phone, c.email, c.storedPhone, c.storedEmail), c.problem)
            << c.phone << " / " << c.email;
    }
    // The validators themselves turn down an absent value; it is the save check that lets an
    // emptied field through.
    EXPECT_FALSE(validateEmail(std::nullopt));
    EXPECT_FALSE(validateMobileNumber(std::nullopt));
}

// Each row satisfies one more rule than the row before, so the expected message shows which rule
// comes next: old password, new password, that they differ, then the retyped one.
TEST(ProfileChecks, ThePasswordCheckRunsItsRulesInOrder) {
    struct Case {
        std::string oldP, newP, retyped;
        std::optional<std::string> problem;
    };
    // Five characters are too few and six are enough. Comparison is by exact case, so ABCDEF
    // counts as different from abcdef, while GHIJKL does not repeat ghijkl. The trailing space in
    // the new password's message is part of the text and tells it from the old password's.
    const std::vector<Case> cases{
        {"", "", "", "Enter Old Password"},
        {"abcde", "", "", "Password must have 6 characters"},
        {"abcdef", "", "", "Enter New Password"},
        {"abcdef", "abcde", "", "Password must have 6 characters "},
        {"abcdef", "abcdef", "", "New Password and Old Passowrd should not be same"},
        {"abcdef", "ghijkl", "", "Enter Retype Password"},
        {"abcdef", "ghijkl", "GHIJKL", "New Password and Retype Password should be same"},
        {"abcdef", "ABCDEF", "ABCDEF", std::nullopt},
        {"abcdef", "ghijkl", "ghijkl", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passwordProblem(c.oldP, c.newP, c.retyped), c.problem) << c.oldP << "/" << c.newP << "/" << c.retyped;
    }
}

// Drives the form through its widgets as a player would. It runs on the embedded backend by
// default, so a save can be checked in the form, the live player and the stored record.
class ProfileForm : public SettingsFixture {
protected:
    explicit ProfileForm(bool scripted = false) : SettingsFixture(scripted) {}

    // Reaches the form by way of the settings screen. A test calls start() first, which sets up
    // the player whose data the form shows.
    void openForm() {
        open();
        press(std::string(panel) + "UpdateProfileButton");
    }
    UpdatePlayerProfileView& view() {
        return *object("SettingsCanvas/ProfileForm").getComponent<UpdatePlayerProfileView>();
    }
    // The first stored player, so it holds for tests with a single player. It is read anew on each
    // call and shows what the backend has at that moment.
    nlohmann::json& backendRecord() {
        auto& players = runtime.service<hosting::Host>().localBackend()->state()["players"];
        return players.begin().value();
    }
    // Opens the popup, fills its three fields and confirms. It runs no frames, so the caller has
    // to let the answer arrive. It can be called again while the popup is still open after a
    // refusal.
    void changePassword(const std::string& oldP, const std::string& newP, const std::string& retyped) {
        press(std::string(form) + "ChangePasswordButton");
        type(std::string(form) + "ChangePasswordPopup/Box/OldPasswordInput", oldP);
        type(std::string(form) + "ChangePasswordPopup/Box/NewPasswordInput", newP);
        type(std::string(form) + "ChangePasswordPopup/Box/RetypePasswordInput", retyped);
        press(std::string(form) + "ChangePasswordPopup/Box/PasswordContinueButton");
    }
    // Reads the saved record each time. No record and a record without a password both give
    // "none", so neither can be mistaken for an empty password.
    static std::string rememberedPassword() {
        const auto record = Utitlity::SaveSystem::LoadPlayer();
        return record && record->password ? *record->password : std::string("none");
    }
    // Writes the record that a remembered sign-in would have left. It returns nothing because
    // ASSERT may only be used in a void function.
    void rememberPassword(const std::string& password) {
        data::PlayerData record;
        record.email = "ada@example.com";
        record.password = password;
        ASSERT_TRUE(Utitlity::SaveSystem::SavePlayer(record));
    }
};

// As a person sees the settings screen and the form: opaque, the title clear of the top bar's button, the
// picture's button clear of the role cards, every widget within its place and every button reachable.
TEST_F(ProfileForm, TheSettingsAndTheFormLieClearOfEachOther) {
    start("STORES_FREE_PLAYER", {{"type", "batting"}, {"battingStyle", "left"}, {"bowlingStyle", "0"}});
    open();
    // The path constants end in a slash so that child names can be appended; the last character is
    // cut off to name the object itself.
    engine::GameObject& settings = object(std::string(panel).substr(0, std::string(panel).size() - 1));
    EXPECT_EQ(settings.getComponent<engine::Image>()->color().a, 1.f);
    layoutchecks::expectLaidOut(settings);
    layoutchecks::expectReachable(runtime, settings);
    openForm();
    engine::GameObject& body = object(std::string(form).substr(0, std::string(form).size() - 1));
    EXPECT_EQ(body.getComponent<engine::Image>()->color().a, 1.f) << "the hub must not show through";
    layoutchecks::expectLaidOut(body);
    layoutchecks::expectReachable(runtime, body);
    const auto rectOf = [&](const std::string& path) { return object(std::string(form) + path).rectTransform()->worldRect(); };
    const engine::Rect picture = rectOf("UploadImageButton");
    for (const char* card : {"BatsmanButton", "BowlerButton", "AllrounderButton"}) {
        // The picture button's lowest edge must be at or above the card's highest edge. Touching
        // is allowed, overlapping is not.
        EXPECT_GE(picture.y, rectOf(card).yMax()) << "Picture lies on " << card;
    }
    EXPECT_GE(rectOf("Title").x, rectOf("HomeButton").xMax()) << "the title clear of the back button";
}

TEST_F(ProfileForm, ASaveSendsTheStoredRoleAndTheLivePlayerTakesItOnlyWhenAccepted) {
    // The player starts as a left-handed batter, which the form has to show as already chosen and
    // send back with any save.
    start("STORES_FREE_PLAYER", {{"type", "batting"}, {"battingStyle", "left"}, {"bowlingStyle", "0"}});
    openForm();
    EXPECT_TRUE(shown(std::string(form)));
    EXPECT_EQ(view().style, "batting");  // the stored role is chosen again
    EXPECT_TRUE(shown(std::string(form) + "SelectionBatsmanPanel/LeftHandBatsman/Tick"));
    EXPECT_EQ(view().gamerIdText->text(), "Ada");

    // The chosen role equals the stored one and no field was touched, so the check stops the save
    // and no update is left pending.
    press(std::string(form) + "ContinueButton");  // nothing typed
    EXPECT_EQ(view().responseText->text(), "You made no changes to update profile");
    EXPECT_FALSE(view().pendingUpdate());

    type(std::string(form) + "PhoneNumberInput", "+919876543210");
    press(std::string(form) + "ContinueButton");
    // The press sends the update and keeps it as pending. The live player still has the old number
    // until the frames below bring the answer.
    ASSERT_TRUE(view().pendingUpdate());
    EXPECT_EQ(get<data::IPlayer>()->meta().mobileNumber, "");  // not before the answer
    frames();
    const data::PlayerMetaData meta = get<data::IPlayer>()->meta();
    EXPECT_EQ(meta.mobileNumber, "+919876543210");
    // Only the number was typed, yet role, batting style and e-mail must come through the update
    // unchanged.
    EXPECT_EQ(meta.type, "batting");
    EXPECT_EQ(meta.battingStyle, "left");
    EXPECT_EQ(meta.emailId, "ada@example.com");
    EXPECT_EQ(view().responseText->text(), "Profile updated");
    EXPECT_EQ(backendRecord()["phoneNumber"], "+919876543210");
    EXPECT_EQ(backendRecord()["type"], "batting");
}

TEST_F(ProfileForm, ARefusedUpdateLeavesTheLivePlayerAndAnExpiredSessionOpensItsPanel) {
    start("STORES_FREE_PLAYER", {{"type", "bowling"}, {"bowlingStyle", "right"}});
    openForm();
    // Sent past the form, which therefore still believes the session is good when it saves.
    call(backend::Request::event("Logout"));  // the session ends behind the form's back
    // Forgets the canvases opened so far, so the comparison below also proves that the expired
    // panel is requested once and nothing else is.
    canvases.clear();
    type(std::string(form) + "PhoneNumberInput", "9876543210");
    press(std::string(form) + "ContinueButton");
    frames();
    // The refused number is not taken over, and the role stays what it was.
    EXPECT_EQ(get<data::IPlayer>()->meta().mobileNumber, "");
    EXPECT_EQ(get<data::IPlayer>()->meta().type, "bowling");
    EXPECT_EQ(canvases, (std::vector<std::pair<mainmenu::v2::CanvasType, bool>>{
                            {mainmenu::v2::CanvasType::SessionExpired, true}}));
}

TEST_F(ProfileForm, AnAddressTheFormCannotShowIsKeptWhenTheFieldIsLeftAlone) {
    start("STORES_FREE_PLAYER", {{"emailId", "odd address"}, {"type", "allRounder"}});
    openForm();
    // The stored text is no valid address, so the field starts empty. On saving, that emptiness
    // must not count as the player clearing the address: the stored text is sent along with the
    // new number.
    EXPECT_EQ(object(std::string(form) + "EmailInput").getComponent<engine::InputField>()->text(), "");
    type(std::string(form) + "PhoneNumberInput", "9876543210");
    press(std::string(form) + "ContinueButton");
    ASSERT_TRUE(view().pendingUpdate());
    EXPECT_EQ(view().pendingUpdate()->emailId, "odd address");
    EXPECT_EQ(view().pendingUpdate()->type, "allRounder");
}

TEST_F(ProfileForm, ThePickerSendsAPictureOnlyWhenOneWasPicked) {
    start("STORES_FREE_PLAYER");
    openForm();
    press(std::string(form) + "UploadImageButton");
    EXPECT_EQ(object(std::string(form) + "UploadImagePopup/Box/Grid").childCount(), 10u);  // the title and nine tiles
    EXPECT_TRUE(shown(std::string(form) + "UploadImagePopup/Box/Grid/Tile2/Frame"));  // the current picture
    // Confirming without picking a tile sends nothing, although a current picture is framed.
    press(std::string(form) + "UploadImagePopup/Box/UpdateSelectedImageButton");  // nothing picked
    EXPECT_FALSE(view().pendingUpdate());
    press(std::string(form) + "UploadImageButton");
    press(std::string(form) + "UploadImagePopup/Box/Grid/Tile7");
    // A pick is written to profileIcon at once, before anything is sent. profilePic is checked
    // further down, after the backend has accepted the picture.
    EXPECT_EQ(prefs().getString("profileIcon"), "Player07");
    // The frame has to leave the current picture's tile as soon as another one is picked.
    EXPECT_FALSE(shown(std::string(form) + "UploadImagePopup/Box/Grid/Tile2/Frame"));
    press(std::string(form) + "UploadImagePopup/Box/UpdateSelectedImageButton");
    ASSERT_TRUE(view().pendingUpdate());
    EXPECT_EQ(view().pendingUpdate()->profileIcon, "Player07");
    frames();
    EXPECT_EQ(get<data::IPlayer>()->meta().icon, "Player07");
    EXPECT_EQ(prefs().getString("profilePic"), "Player07");
    EXPECT_EQ(backendRecord()["icon"], "Player07");
}

// The remembered password has to follow the backend's: a refusal keeps the old one, an acceptance
// stores the one that was sent.
TEST_F(ProfileForm, AnAcceptedPasswordChangeIsRememberedARefusedOneIsNot) {
    start("STORES_FREE_PLAYER");
    rememberPassword("s3cret-pass");
    openForm();
    changePassword("wrong-pass", "newer-pass", "newer-pass");
    frames();
    EXPECT_EQ(view().responseText->text(), "Wrong password");
    EXPECT_EQ(rememberedPassword(), "s3cret-pass");
    // 130 frames outlast the response message. After a refusal the popup is still open then; after
    // the accepted change below, the same wait finds it closed.
    frames(130);  // the message goes; the refused form stays open with what was typed
    EXPECT_TRUE(shown(std::string(form) + "ChangePasswordPopup"));

    changePassword("s3cret-pass", "newer-pass", "newer-pass");
    frames();
    EXPECT_EQ(rememberedPassword(), "newer-pass");
    // The field is changed while the success message is still up. What is remembered must be the
    // password that was sent, not what the field holds when the message goes.
    type(std::string(form) + "ChangePasswordPopup/Box/NewPasswordInput", "typed-later");  // during the message
    frames(130);
    EXPECT_EQ(rememberedPassword(), "newer-pass");
    EXPECT_FALSE(shown(std::string(form) + "ChangePasswordPopup"));
    // The backend takes the new password as well, so the remembered one and the real one agree.
    EXPECT_FALSE(call(backend::Request::authentication("ada@example.com", "newer-pass")).hasErrors());
}

TEST_F(ProfileForm, APasswordFailingTheChecksIsNotSent) {
    start("STORES_FREE_PLAYER");
    rememberPassword("s3cret-pass");
    openForm();
    // The new password has five characters, one too few, so the form answers by itself in the
    // response popup.
    changePassword("s3cret-pass", "short", "short");
    EXPECT_EQ(view().responseText->text(), "Password must have 6 characters ");
    EXPECT_TRUE(shown(std::string(form) + "ServiceResponsePopup"));
    frames();
    // Signing in with the old password still works after the frames in which a request would have
    // been handled, which shows that no change reached the backend.
    EXPECT_TRUE(call(backend::Request::authentication("ada@example.com", "s3cret-pass")).scriptData().has("pushRegistrationId"));
}

// Only "SUCCESS", exactly, changes the remembered password.
class PasswordAnswers : public ProfileForm {
protected:
    // Scripted, so that a test can give the exact response text, including ones in other letter
    // case.
    PasswordAnswers() : ProfileForm(true) {}
};

TEST_F(PasswordAnswers, OnlyAnExactSuccessIsRemembered) {
    start("STORES_FREE_PLAYER");
    openForm();
    // The accepted spelling comes last; the four before it must leave the record alone, though
    // they differ from it only in case or say something else.
    for (const char* response : {"success", "Success", "FAILURE", "", "SUCCESS"}) {
        // Restored on each round, so that every response is judged from the same starting record.
        rememberPassword("s3cret-pass");
        changePassword("s3cret-pass", "newer-pass", "newer-pass");
        ASSERT_EQ(transport->last().eventKey, "changePassword");
        // The message is the same for all responses, so the outcome can depend on the Response
        // text alone.
        transport->answerScript(transport->last().id, {{"Response", response}, {"Message", "done"}});
        frames();
        EXPECT_EQ(rememberedPassword(), std::string(response) == "SUCCESS" ? "newer-pass" : "s3cret-pass") << response;
    }
}

}  // namespace
