#pragma once
// A copy of a card face for the clash, drop and hand-refill effects of the first-generation board.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::game {

class GamePlayCardView;
class OpponentGamePlayCardView;

class AnimationCard : public engine::Behaviour {
public:
    engine::Ref<engine::Image> PlayerIcon, PlayerCardTypeImage, PlayerCardBGImage, PlayerInningTypeImage;
    engine::Ref<engine::Text> PlayerName, PlayerLevelName;
    // Both cards of the current ball are on the table; nothing sets it back.
    bool HasClashed = false;

    // Copies the face: art, top, background, bat or ball mark, name and level label.
    void Initialize(const GamePlayCardView& card);
    void Initialize(const OpponentGamePlayCardView& card);

    void remapReferences(const engine::ReferenceMap& m) override;
};

// Builds an effect card named `name` under `parent`.
AnimationCard& buildAnimationCard(engine::GameObject& parent, const std::string& name, engine::Vec2 position);

}  // namespace com::tarnwickgames::game
