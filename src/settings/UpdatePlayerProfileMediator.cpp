/*
 * Joins the profile form's view to the module's signals in both directions. Saves and password
 * changes travel from the view's own two signals to the injected request signals, and the answers
 * come back through listeners that hand them to the view unchanged. Registration has a fixed
 * order, because the view's signals do not exist until its Initialize has run.
 */
#include "settings/UpdatePlayerProfileMediator.h"

#include "common/UIPanelTracker.h"

namespace com::tarnwickgames::settings::v2 {

void UpdatePlayerProfileMediator::inject(ioc::Injector& in) {
    player = in.get<data::IPlayer>();
    getUpdatePlayerProfileDataSignal = in.get<GetUpdatePlayerProfileDataSignal>();
    GetChangePassWordRequestSignal = in.get<ChangePassWordRequestSignal>();
}

// The player goes in first because Initialize reads its icon, and Initialize precedes the two
// subscriptions because it creates the signals they attach to.
void UpdatePlayerProfileMediator::onRegister() {
    UIMediatorFor::onRegister();
    view().setPlayer(player);
    view().Initialize();
    update_ = view().onUpdateProfileClickSignal->scoped([this](const UpdatePlayerProfile& r) { UpdateProfileData(r); });
    password_ =
        view().OnChangePasswordinternalSignal->scoped([this](const ChangePasswordData& d) { OnChangePAsswordData(d); });
    listenTo<GetUpdatePlayerProfileSignal>(&UpdatePlayerProfileMediator::OnUpdatePlayerProfile);
    listenTo<UpdatePlayerProfileDataResponseSignal>(&UpdatePlayerProfileMediator::OnUpdatePlayerProfileDataResponse);
    listenTo<ChangePasswordResponseSignal>(&UpdatePlayerProfileMediator::OnChangePasswordResponse);
}

void UpdatePlayerProfileMediator::onRemove() {
    // Empty listeners end the two view subscriptions, whose lambdas capture this mediator.
    update_ = {};
    password_ = {};
    UIMediatorFor::onRemove();
}

void UpdatePlayerProfileMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void UpdatePlayerProfileMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void UpdatePlayerProfileMediator::UpdateProfileData(const UpdatePlayerProfile& record) {
    getUpdatePlayerProfileDataSignal->dispatch(record);
}

void UpdatePlayerProfileMediator::OnChangePAsswordData(const ChangePasswordData& data) {
    GetChangePassWordRequestSignal->dispatch(data);
}

void UpdatePlayerProfileMediator::OnUpdatePlayerProfile() {
    view().OnUpdatePlayerProfileView();
    if (view().profilePanel) view().profilePanel->setActive(true);
    // Filling the form switches the settings panel off, so this later call decides the end state:
    // both panels are on.
    if (view().settingsPanel) view().settingsPanel->setActive(true);
    common::UIPanelTracker::SetSelected(instanceId());
}

void UpdatePlayerProfileMediator::OnUpdatePlayerProfileDataResponse(const std::string& message,
                                                                    const std::string& response) {
    view().ServiceResponseView(message, response);
}

// Response comes before Message here, the reverse of the profile answer above; both are strings,
// so a swap would still compile.
void UpdatePlayerProfileMediator::OnChangePasswordResponse(const std::string& Response, const std::string& Message) {
    view().ShowChangePasswordResponse(Response, Message);
}

}  // namespace com::tarnwickgames::settings::v2
