#pragma once
// The opponent's played card on the first-generation board: one face, shown in the opponent's drop
// container for each card the opponent plays.

#include <string>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/GamePlayCardView.h"
#include "gamemodels/Card.h"

namespace com::tarnwickgames::game {

class OpponentGamePlayCardView : public CardFaceView {
public:
    gamemodels::CardPtr cardInfo;
    std::string PlayerLevelName;  // the level name shown

    // Shows `card` (none: the labels and images keep what they show) at `levelName`.
    void InitializeCard(const gamemodels::CardPtr& card, const std::string& levelName);
};

// Builds the opponent's face named `name` under `parent`, filling its parent.
OpponentGamePlayCardView& buildOpponentGamePlayCardView(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::game
