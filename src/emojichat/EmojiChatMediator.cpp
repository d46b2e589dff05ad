/*
 * Connects the chat view to the player's emoji list and to the emoji signals. The player's choices
 * leave through the signal handed to the view, and the opponent's emojis come in through a
 * listener.
 */
#include "emojichat/EmojiChatMediator.h"

#include "game/v2/GamePlaySignals.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::game::v2::emojichat {

void EmojiChatMediator::inject(ioc::Injector& in) {
    player = in.get<data::IPlayer>();
    getEmojiSignal = in.get<GetEmojiSignal>();
}

void EmojiChatMediator::onRegister() {
    // Without this signal a chosen emoji would still show in the player's bubble but not be sent.
    view().getEmojiSignal = getEmojiSignal;
    view().Initialize(player->availableEmojis());
    listenTo<GetOpponentEmojiSignal>(&EmojiChatMediator::UpdateShowOpponentEmojiView);
}

void EmojiChatMediator::UpdateShowOpponentEmojiView(const std::string& name) { view().ShowOpponentEmoji(name); }

}  // namespace com::tarnwickgames::game::v2::emojichat
