/*
 * Forwards a chosen emoji to the match service under the current challenge id.
 */
#include "game/v2/EmojiChatCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void EmojiChatCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<matchmaking::IChallenge>();
}

void EmojiChatCommand::execute(std::string emoji) {
    // An empty id means there is no match to address, so the emoji is dropped with a warning.
    if (challengeInfo->challengeId.empty()) {
        logging::warn("an emoji was chosen outside a match; nothing is sent");
        return;
    }
    gamePlayService->EmojiChat(challengeInfo->challengeId, emoji);
}

}  // namespace com::tarnwickgames::game::v2
