#pragma once
// Sends the player's chosen emoji to the opponent ("SendChatMessage"). Nothing on screen depends on
// the answer, so the command ends at once.

#include <memory>
#include <string>

#include "emojichat/GetEmojiSignal.h"
#include "game/IGamePlayService.h"
#include "ioc/Command.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class EmojiChatCommand : public ioc::Command<emojichat::GetEmojiSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string emoji) override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<matchmaking::IChallenge> challengeInfo;
};

}  // namespace com::tarnwickgames::game::v2
