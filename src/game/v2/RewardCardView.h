#pragma once
// A card tile of the match summary's card rewards: name, level name, card art and bat or ball icon.

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/v2/CardDetails.h"

namespace com::tarnwickgames::game::v2 {

class RewardCardView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_cardNameText;
    engine::Ref<engine::Text> m_cardTypeText;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_cardBGImage;
    engine::Ref<engine::Image> m_cardTypeImage;
    engine::Ref<engine::Image> m_shotTypeImage;

    // Shows `card`: its name, its level name, its art and the icon of its type.
    void InitializeCard(const CardDetails& card);

    void remapReferences(const engine::ReferenceMap& m) override;
};

// The sprite name of the bat icon for a batting card and of the ball icon for any other.
const char* shotTypeSpriteName(common::CardType type);

// Builds the (inactive) tile template under `parent`.
RewardCardView& buildRewardCardView(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::game::v2
