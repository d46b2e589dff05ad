#include "main/UpdateMatchDataCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::main {

void UpdateMatchDataCommand::inject(ioc::Injector& in) { player = in.get<gamemodels::IPlayer>(); }

void UpdateMatchDataCommand::execute(gamemodels::MatchInfo matchInfo) { nextHand(std::move(matchInfo), *player); }

gamemodels::MatchInfo UpdateMatchDataCommand::nextHand(gamemodels::MatchInfo matchInfo,
                                                       const gamemodels::IPlayer& player) {
    if (!matchInfo.cardsInNext.empty()) {
        matchInfo.cardsInHand.push_back(matchInfo.cardsInNext.front());
        matchInfo.cardsInNext.erase(matchInfo.cardsInNext.begin());
    }
    auto known = [&player](std::vector<std::string>& names) {
        std::erase_if(names, [&player](const std::string& name) {
            if (player.GetCardFromName(name)) return false;
            logging::warn("match card '" + name + "' is not in the card cache");
            return true;
        });
    };
    known(matchInfo.cardsInHand);
    known(matchInfo.cardsInNext);
    return matchInfo;
}

}  // namespace com::tarnwickgames::main
