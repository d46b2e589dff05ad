/*
 * Sends a registration request and handles its answer. A success stores the new account on the
 * device, closes the form through the response signal and then raises the verify signal; a refusal
 * only marks the player as not registered and shows a toast. The success steps depend on their
 * order: the old save is read before it is overwritten, and the new one is written before the
 * verify signal runs.
 */
#include "login/RegisterCommand.h"

#include "Utitlity/SaveSystem.h"
#include "log/Log.h"
#include "login/LoginDefaults.h"

namespace com::tarnwickgames::login {

void RegisterCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    authenticationService = in.get<IAuthenticationService>();
    sendFailureMessageSignal = in.get<notification::SendFailureMessageSignal>();
    onVerifyGuestUserSignal = in.get<OnVerifyGuestUserSignal>();
    player = in.get<data::IPlayer>();
    registerResponseSignal = in.get<RegisterResponseSignal>();
}

void RegisterCommand::execute(common::Register registerData) {
    common::v2::ResponsePromise promise;
    await(
        promise,
        [this, registerData](const common::v2::ServiceResponse& r) {
            player->setIsRegisterSucess(true);
            sendFailureMessageSignal->dispatch(r.responseData.getString("Message").value_or("Registration successful"));
            // Read before SavePlayer below replaces it; the result is empty when the device holds
            // no saved player.
            const auto old = Utitlity::SaveSystem::LoadPlayer();
            data::PlayerData fresh;
            fresh.email = registerData.email;
            fresh.userName = registerData.userName;
            fresh.password = registerData.password;
            fresh.newPlayer = true;
            // Only the flags and sound settings carry over, while the credentials come from the
            // request: a player who had music off keeps it off under the new account.
            if (old) {
                fresh.guestPlayer = old->guestPlayer;
                fresh.dailyBonusAvailable = old->dailyBonusAvailable;
                fresh.tutorialAvailable = old->tutorialAvailable;
                fresh.sfxEnable = old->sfxEnable;
                fresh.musicEnable = old->musicEnable;
            } else {
                // With no earlier save this counts as the device's first registration, so both
                // sounds start on and the attribution event is sent.
                fresh.sfxEnable = fresh.musicEnable = true;
                attributionEvent(firstRegistrationToken);
            }
            Utitlity::SaveSystem::SavePlayer(fresh);
            // The form closes here; a refusal leaves it as it is, with the toast.
            registerResponseSignal->dispatch(common::ServiceResponse{common::EnumServiceResponse::SUCCESS, {}},
                                             r.responseData);
            // The command ends first; the decision then signs the new account in.
            auto verify = onVerifyGuestUserSignal;
            // No member may be used after this call, because the command may be gone; the local
            // shared pointer keeps the signal alive for the dispatch.
            release();
            verify->dispatch();
        },
        [this](const common::v2::ServiceResponse& r) {
            player->setIsRegisterSucess(false);
            auto message = r.responseData.getString("Message");
            // A missing and an empty message are treated alike, so the toast is never blank.
            if (!message || message->empty()) message = fallbackFailure;
            logging::warn("registration refused");
            sendFailureMessageSignal->dispatch(*message);
        },
        {.checkSessionExpiry = false, .spinner = true});
    // Sent last, once both handlers are attached to the promise, so even an immediate answer finds
    // them.
    authenticationService->Register(registerData, promise);
}

}  // namespace com::tarnwickgames::login
