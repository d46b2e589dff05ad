#pragma once
// One row of the scorecard: the batting card, the bowling card and the ball's runs ("OUT" for a wicket).

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::game::v2 {

class ScoreCardItem : public engine::Behaviour {
public:
    // Seconds of the row's pop-in from RowStartScale to full size.
    static constexpr float PopSeconds = 0.25f;
    static constexpr float RowStartScale = 0.6f;

    engine::Ref<engine::Text> m_batCardText;
    engine::Ref<engine::Text> m_bowlCardText;
    engine::Ref<engine::Text> m_runsText;

    // Fills the row, moves it under `parent` and pops it in; it shows when the pop starts.
    void SetView(const std::string& batCard, const std::string& bowlCard, const std::string& runs,
                 engine::GameObject& parent);

    void remapReferences(const engine::ReferenceMap& m) override;
};

// Builds the (inactive) row template under `parent`, with texts "BatCardText", "BowlCardText", "RunsText".
ScoreCardItem& buildScoreCardItem(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::game::v2
