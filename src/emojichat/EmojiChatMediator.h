#pragma once
// Fills the emoji chat with the player's emojis and shows the opponent's emojis as they arrive.

#include <memory>
#include <string>

#include "data/IPlayer.h"
#include "emojichat/EmojiChatView.h"
#include "emojichat/GetEmojiSignal.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::game::v2::emojichat {

class EmojiChatMediator : public ioc::MediatorFor<EmojiChatView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;

    // The opponent's emoji arrived.
    void UpdateShowOpponentEmojiView(const std::string& name);

private:
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<GetEmojiSignal> getEmojiSignal;
};

}  // namespace com::tarnwickgames::game::v2::emojichat
