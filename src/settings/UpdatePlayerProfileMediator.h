#pragma once
// Opens the profile form for the settings panel's update-profile button, relays the form's save
// and password change to the module's commands, and shows their answers.

#include <memory>
#include <string>

#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "ioc/Signal.h"
#include "settings/SettingsSignals.h"
#include "settings/UpdatePlayerProfileView.h"

namespace com::tarnwickgames::settings::v2 {

class UpdatePlayerProfileMediator : public common::UIMediatorFor<UpdatePlayerProfileView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void UpdateProfileData(const UpdatePlayerProfile& record);
    void OnChangePAsswordData(const ChangePasswordData& data);
    // Listeners of the module's signals.
    void OnUpdatePlayerProfile();
    void OnUpdatePlayerProfileDataResponse(const std::string& message, const std::string& response);
    void OnChangePasswordResponse(const std::string& Response, const std::string& Message);

private:
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<GetUpdatePlayerProfileDataSignal> getUpdatePlayerProfileDataSignal;
    std::shared_ptr<ChangePassWordRequestSignal> GetChangePassWordRequestSignal;
    ioc::ScopedListener update_;
    ioc::ScopedListener password_;
};

}  // namespace com::tarnwickgames::settings::v2
