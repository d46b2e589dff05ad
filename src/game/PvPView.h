#pragma once
// A player's name panel in the header of the first-generation board: the name and the bat or ball of
// the player's role.

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/ReferenceMap.h"
#include "engine/Text.h"

namespace com::tarnwickgames::game {

class PvPView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Image> PlayerInnigeType;

    void remapReferences(const engine::ReferenceMap& m) override {
        engine::Behaviour::remapReferences(m);
        playerNameText = m(playerNameText);
        PlayerInnigeType = m(PlayerInnigeType);
    }
};

// A hand or next-card slot of the first-generation board; a slot is free when it has no child.
class SlotView : public engine::Behaviour {
public:
    int slotId = 0;  // set by the board's builder; read by nothing
};

}  // namespace com::tarnwickgames::game
