#pragma once
// A stand-alone board for trying out the match animations without a backend or a context: six fixed
// cards dealt into slots, turn markers, the opponent's card, the clash, the ball's cards leaving and
// the innings pop-up, all on the engine's clock.

#include <deque>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"
#include "gamemodels/Card.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TestSlotManager : public engine::Behaviour {
public:
    // Anchored x of a turn marker shown and hidden: player (-407.26 / -848), opponent (431 / 731).
    static constexpr float kPlayerTurnShown = -407.26f, kPlayerTurnHidden = -848.f;
    static constexpr float kOppoTurnShown = 431.f, kOppoTurnHidden = 731.f;
    // How far the board slides up when it starts.
    static constexpr float kSlideUp = 295.f;

    // Scene values: the hand slots, the next-card slot, the card template and the board rectangles.
    std::vector<engine::RectTransform*> slots;
    engine::RectTransform* nextCardSlot = nullptr;
    engine::GameObject* cardTemplate = nullptr;
    engine::RectTransform* playerout = nullptr;
    engine::RectTransform* oppoout = nullptr;
    engine::RectTransform* oppoTurn = nullptr;
    engine::RectTransform* playerTurn = nullptr;
    engine::RectTransform* inningsPoopup = nullptr;
    engine::RectTransform* playerContainer = nullptr;
    engine::RectTransform* opponentContainer = nullptr;
    engine::RectTransform* enmyNextPostion = nullptr;

    // Card views ready for reuse, those in the hand, and the six fixed cards.
    std::deque<engine::GameObject*> pool;
    std::vector<engine::GameObject*> handCards;
    com::tarnwickgames::gamemodels::CardList cards;
    // The opponent's card on the board, and the player's played card.
    engine::GameObject* opponentCard = nullptr;
    engine::GameObject* playedCard = nullptr;

    // Moves the board up into view over 0.5 s.
    void SlideIn();
    // Deals three cards into the slots, 0.15 s each.
    void DealCards();
    // Fills every free slot with the next card.
    void DrawCards();
    // Slides the turn markers: the player's in when `playerTurnNow`, else the opponent's.
    void ShowTurn(bool playerTurnNow);
    // Shakes the opponent's next card and moves it into the opponent's container.
    void PlaceOpponentCard();
    // Plays hand card `index` into the player's container.
    void PlayCard(std::size_t index);
    // The two cards jump towards each other's positions.
    void Clash();
    // The ball's cards slide out and return to the pool.
    void BallOut();
    // The demonstration after a drop: wait 1.5 s, place the opponent's card, wait 1 s, clash.
    void DropSequence();
    // Grows the innings pop-up over 1 s and hides it 5 s later.
    void ShowInningsPopup();

    // Points a copy at its own children.
    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void awake() override;
    void start() override;

private:
    engine::GameObject& takeCard(engine::RectTransform& parent);
    void jump(engine::GameObject& card, engine::Vec2 target, float power);
    std::size_t nextCard_ = 0;
};

// Builds a demonstration board: six slots, the next-card slot, a template card and the markers.
engine::GameObject& buildBoardTestHarness(engine::GameObject* parent = nullptr);
