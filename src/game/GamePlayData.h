#pragma once
// The first-generation screen's hand record; nothing creates or reads it.

#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace com::tarnwickgames::game {

struct GamePlayData {
    std::optional<std::vector<std::string>> myCardsInHand;
    std::optional<std::queue<std::string>> cardsInQueue;
};

}  // namespace com::tarnwickgames::game
