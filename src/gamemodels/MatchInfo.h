#pragma once
// The hand of the first-generation match screen: card names in hand and next.

#include <string>
#include <vector>

namespace com::tarnwickgames::gamemodels {

struct MatchInfo {
    std::vector<std::string> cardsInHand;
    std::vector<std::string> cardsInNext;
};

}  // namespace com::tarnwickgames::gamemodels
