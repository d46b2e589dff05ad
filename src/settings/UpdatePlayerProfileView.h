#pragma once
// The profile form of the settings module: playing role and hands, mobile number, e-mail and
// picture (nine pictures that come with the game), with its message box and the password form.
// A save sends the update; the live player takes it when the backend answers "success".
// Views are not injected: the mediator hands over the player model.

#include <memory>
#include <optional>
#include <string>

#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "ioc/Signal.h"
#include "settings/ChangePasswordData.h"
#include "settings/ProfilePicPackView.h"

namespace com::tarnwickgames::settings::v2 {

class UpdatePlayerProfileView : public common::UIView {
public:
    UpdatePlayerProfileView() = default;
    UpdatePlayerProfileView(const UpdatePlayerProfileView&) = delete;

    static constexpr engine::Color kGreen{0.2f, 0.75f, 0.3f, 1.f};
    static constexpr engine::Color kRed{0.9f, 0.2f, 0.2f, 1.f};

    void setPlayer(std::shared_ptr<data::IPlayer> p) { player = std::move(p); }

    // Raised by a save (the record to send) and by a checked password change.
    std::unique_ptr<ioc::Signal<UpdatePlayerProfile>> onUpdateProfileClickSignal;
    std::unique_ptr<ioc::Signal<ChangePasswordData>> OnChangePasswordinternalSignal;

    engine::Ref<engine::Button> changePasswordButton, batsmanButton, bowlerButton, allrounderButton, continueButton,
        lefthandbowler, righthandbowler, bowlerSelectButton, lefthandbatsman, righthandbatsman, batsmanSelectButton,
        lefthandbatsman_all, righthandbatsman_all, lefthandbowler_all, righthandbowler_all, allRounderSelectButton,
        homeButton, PassWordContinue, PasswordcloseButton, UploadImageButton, UploadImagecloseButton,
        UpdateSelectedImageBtn;
    engine::Ref<engine::GameObject> selectImageBatsman, selectImageBowler, selectImageAllrounder;
    engine::Ref<engine::GameObject> SelectionBowlerpanel, SelectionBatsmanpanel, SelectionAllrounderpanel;
    engine::Ref<engine::GameObject> selectlefthandbowler, selectrighthandbowler, selectlefthandbatsman,
        selectrighthandbatsman, selectlefthandbowler_all, selectrighthandbowler_all, selectlefthandbatsman_all,
        selectrighthandbatsman_all;
    engine::Ref<engine::GameObject> settingsPanel, UploadImagePopup, serviceResponsePopup, changePasswordPopup;
    engine::Ref<engine::GameObject> profilePanel;  // the form itself
    engine::Ref<engine::Image> bat_Lock, bowl_Lock, all_Lock, batStyle_Lock, bowlStyle_Lock, allStyle_Lock,
        UpdateProfileImage;
    engine::Ref<engine::InputField> phonenumberText, emailText;
    engine::Ref<engine::InputField> oldPasswordInputField, newPasswordInputField, RetypePasswordInputField;
    engine::Ref<engine::Text> playernameText, gamerIdText, responseText, bowlerSelectText, batsmanSelectText,
        allrounderSelectText;
    engine::Ref<engine::GameObject> profileImageContainer;  // first child is no tile
    engine::Ref<ProfilePicPackView> profilepicPacksViewTemplate;
    engine::Ref<ProfilePicPackView> profilepicPacksView;  // the tile made last

    std::string style, batingstyle, bowlingstyle;  // the choices made (empty until made)
    std::string picName;                           // the picture shown
    std::string username;                          // sent as "username" with the form's events

    // Creates the two signals and resets the role cards; the mediator calls it once.
    void Initialize() override;
    // Fills the form from the live player.
    void OnUpdatePlayerProfileView();

    void onHomeClicked();
    void onBowlerSelectClicked();
    void onBatsmanSelectClicked();
    void OnAllRounderSelectClicked();
    void OnBowlerClicked();
    void OnBatsmanClicked();
    void OnAllrounderClicked();
    void OnrighthandbowleClicked();
    void OnlefthandbowlerClicked();
    void OnrighthandbatsmanClicked();
    void OnlefthandbatsmanClicked();
    void Onrighthandbatsman_allClicked();
    void Onlefthandbatsman_allClicked();
    void Onrighthandbowle_allClicked();
    void Onlefthandbowler_allClicked();
    void oncontinueClicked();
    void OnUploadImageClicked();
    void OnCloseUploadImage();
    void OnUpdateClicked();
    void ChnagepasswordClicked();
    void OnpasswordContinueClicked();
    void PasswordCloseClicked();

    // The update's answer (message, response).
    void ServiceResponseView(const std::string& message, const std::string& response);
    // The password change's answer (response, message).
    void ShowChangePasswordResponse(const std::string& response, const std::string& message);

    // The update sent last and not answered yet.
    const std::optional<UpdatePlayerProfile>& pendingUpdate() const { return pending_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    enum class Role { Batting, Bowling, AllRounder };
    void chooseRole(Role role);
    void tick(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off);
    void showMessage(const std::string& message, engine::Color colour);
    engine::Routine ShowResponse();
    engine::Routine afterPasswordAnswer(bool accepted);
    void removeTiles();
    void send(UpdatePlayerProfile record);
    // The e-mail to send: the typed text, or the stored address the form could not show.
    std::string typedEmail() const;

    std::shared_ptr<data::IPlayer> player;
    common::ButtonHooks hooks_;
    engine::RoutineId message_{};
    std::optional<UpdatePlayerProfile> pending_;
    std::optional<std::string> picked_;  // the tile picked since the picker opened
    bool storedEmailHidden_ = false;
};

}  // namespace com::tarnwickgames::settings::v2
