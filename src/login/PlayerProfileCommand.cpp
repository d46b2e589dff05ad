#include "login/PlayerProfileCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::login {

void PlayerProfileCommand::execute(common::PlayerProfileInfo info) {
    // The phone number is personal data: only the fact of the submission is logged.
    logging::info("profile form submitted for style '" + info.playerStyle + "'; nothing is sent");
}

}  // namespace com::tarnwickgames::login
