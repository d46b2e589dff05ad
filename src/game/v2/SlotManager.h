#pragma once
// The player's hand on the live match board: three card slots, an off-board next-card slot from
// which new cards fly in, and a pool of card views reused from ball to ball. It deals a hand at
// the start of an innings, draws the replacement after the player placed a card, gives the placed
// card up to the HUD, takes the cards of a finished ball back, locks the hand while one card is
// handled or has been dropped, and picks the card of an automatic play.
//
// Hand card objects are named "HandCard<slot>" (slot 0..2) while they sit in a hand slot; the card the
// drop slot took is renamed "DroppedCard", a card leaving the hand "PlayedCard", a pooled one "PooledCard".

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "data/IPlayer.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/v2/CardSlotView.h"
#include "game/v2/GamePlayCardView.h"

namespace com::tarnwickgames::game::v2 {

class SlotManager : public engine::Behaviour {
public:
    // Opacity of a hand card that may not be played now.
    static constexpr float kDimmedAlpha = 0.85f;

    SlotManager() = default;
    // A copy keeps the scene links (remapped) but neither hand nor pool.
    SlotManager(const SlotManager& other);
    ~SlotManager() override;

    // Scene links, set by buildSlotManager.
    engine::Ref<GamePlayCardView> cardTemplateView;             // cloned when the pool is empty
    engine::Ref<CardSlotView> m_upcomingCardsSlot;              // where new and pooled views wait
    std::vector<engine::Ref<CardSlotView>> m_cardSlots;         // the hand slots, in dealing order
    float m_cardMovementSpeed = 0.15f;                          // seconds of a card's flight into its slot
    engine::Ref<engine::GameObject> m_AutoDeployAlertPopup;     // hidden when a card is dropped

    // Raised when the drop slot took a hand card (hand already locked), with that card.
    engine::Event<GamePlayCardView&> onHandCardDropped;

    // Deals one card per slot, one flight after another, then calls `onComplete`. Null cards (not
    // owned) are skipped and a short hand leaves the last slots free; both are logged.
    void Initialize(const std::vector<data::CardPtr>& cards, bool cardRestriction, const std::string& levelname,
                    int maximumLevel, const std::string& maximumCardsLevel, std::function<void()> onComplete);
    // Draws `card` into the first free slot, dimmed and ignoring the pointer; nothing without a card or
    // a free slot.
    void GetHandCard(const data::CardPtr& card, bool cardRestriction, const std::string& levelname,
                     int maximumCardLevel, const std::string& maximumCardsLevel);
    // Takes the first hand card named `cardName` out of the hand (its slot becomes free); null when none.
    GamePlayCardView* SetToPlayed(const std::string& cardName);
    // The card of an automatic play: the one being held, else a random hand card; null for an empty hand.
    GamePlayCardView* GetRandomCard();
    // The hand card named `hintCard`, or null.
    GamePlayCardView* GetHintUsedCard(const std::string& hintCard);
    // A view from the pool (oldest first, reset) or a new clone of the template, shown under the
    // next-card slot's object when new.
    GamePlayCardView& GetCardView();
    // Every hand card fades to full (enable) or dimmed opacity and receives the pointer or not.
    void EnableRayCast(bool enable);
    // Takes a card of a finished ball back into the pool.
    void OnTurnCompleted(GamePlayCardView& view);
    // Returns the whole hand to the pool.
    void Clear();
    // A hand card that a drop slot took but that was not played goes back under a free hand slot
    // (the one it came from when free), at full opacity and receiving the pointer.
    void ReturnToHand(GamePlayCardView& view);
    // After a failed card request: the hand card named `cardName` returns to the hand (ReturnToHand),
    // the drop slot opens again and the whole hand receives the pointer. Unknown name: logged, the
    // hand and slot still reopen.
    void ReopenHand(const std::string& cardName);

    // The cards in the hand, in dealing order (tests, HUD).
    std::vector<GamePlayCardView*> handCards() const;
    // Views waiting in the pool.
    std::size_t poolSize() const { return m_pool.size(); }
    // Fixes the random choice of GetRandomCard (tests).
    void seedRandom(unsigned seed) { random_.seed(seed); }

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void dealStep(std::size_t slot, std::size_t card, std::function<void()> onComplete);
    void onItemDrop(engine::RectTransform& rect);
    void onPointerDown(engine::RectTransform& rect);
    void onPointerUp(engine::RectTransform& rect);
    void moveToPool(GamePlayCardView& view);
    // Puts `view` under hand slot `slot`, named for it.
    void placeInSlot(GamePlayCardView& view, std::size_t slot);

    struct DealRequest {
        std::vector<data::CardPtr> cards;
        bool cardRestriction = false;
        std::string levelname;
        int maximumLevel = -1;
        std::string maximumCardsLevel;
    };
    DealRequest deal_;
    std::vector<engine::Ref<GamePlayCardView>> m_handCards;
    std::vector<engine::Ref<GamePlayCardView>> m_pool;  // first in, first out
    std::mt19937 random_{std::random_device{}()};
    engine::ListenerId dropHook_{};
    engine::ListenerId downHook_{};
    engine::ListenerId upHook_{};
    std::vector<int> handSlots_;  // the slot each hand card was dealt into, parallel to m_handCards
};

// Builds the hand board under `parent` (a canvas of the match scene): "HandBoard" with the slot
// manager, the slots "CardSlot0".."CardSlot2" along the bottom, "UpcomingCardSlot" off the right
// edge and the inactive card template "CardTemplate". The player's drop slot belongs to the HUD.
SlotManager& buildSlotManager(engine::GameObject& parent);

}  // namespace com::tarnwickgames::game::v2
