/*
 * Deals cards into the hand slots, follows them through drag, drop and play, and recycles their
 * views through a pool. A view is taken by GetCardView, listed in the hand while it is dealt or
 * drawn, removed by SetToPlayed and put back in the pool by OnTurnCompleted. The hand list and the
 * list of slot numbers run in parallel, so an entry has to be added to or erased from both at the
 * same index. Global drop and pointer events decide which hand cards react to touch, together with
 * the drop area's availability flag.
 */
#include "game/v2/SlotManager.h"

#include <algorithm>

#include "StandalonePointer/StandalonePointerInput.h"
#include "common/ShellWidgets.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

namespace {

constexpr const char* kPlayedName = "PlayedCard";
constexpr const char* kPooledName = "PooledCard";
constexpr const char* kDroppedName = "DroppedCard";

std::string handCardName(std::size_t slot) { return "HandCard" + std::to_string(slot); }

engine::Vec3 toWorld(engine::Vec2 p) { return {p.x, p.y, 0.f}; }

}  // namespace

// Only the wiring and the speed are copied. The hand, the pool and the listener handles stay with
// the source, so the copy registers its own listeners in onEnable and cannot remove those of the
// source.
SlotManager::SlotManager(const SlotManager& other)
    : engine::Behaviour(other),
      cardTemplateView(other.cardTemplateView),
      m_upcomingCardsSlot(other.m_upcomingCardsSlot),
      m_cardSlots(other.m_cardSlots),
      m_cardMovementSpeed(other.m_cardMovementSpeed),
      m_AutoDeployAlertPopup(other.m_AutoDeployAlertPopup) {}

SlotManager::~SlotManager() { onDisable(); }

void SlotManager::onEnable() {
    // Each handle is tested first, so enabling twice does not register a second listener and
    // handle one drop twice.
    if (!dropHook_) {
        dropHook_ = DragAndDropBehaviour::DropBehaviour::onItemDropEvent().addListener(
            [this](engine::RectTransform& rect) { onItemDrop(rect); });
    }
    if (!downHook_) {
        downHook_ = StandalonePointer::StandalonePointerInput::onPointerDownEvent().addListener(
            [this](engine::RectTransform& rect) { onPointerDown(rect); });
    }
    if (!upHook_) {
        upHook_ = StandalonePointer::StandalonePointerInput::onPointerUpEvent().addListener(
            [this](engine::RectTransform& rect) { onPointerUp(rect); });
    }
}

void SlotManager::onDisable() {
    if (dropHook_) DragAndDropBehaviour::DropBehaviour::onItemDropEvent().removeListener(dropHook_);
    if (downHook_) StandalonePointer::StandalonePointerInput::onPointerDownEvent().removeListener(downHook_);
    if (upHook_) StandalonePointer::StandalonePointerInput::onPointerUpEvent().removeListener(upHook_);
    // Cleared handles make a second call harmless, which the destructor relies on when the object
    // was disabled before. The listeners capture this, so none may stay registered after
    // destruction.
    dropHook_ = downHook_ = upHook_ = {};
}

void SlotManager::Initialize(const std::vector<data::CardPtr>& cards, bool cardRestriction,
                             const std::string& levelname, int maximumLevel, const std::string& maximumCardsLevel,
                             std::function<void()> onComplete) {
    // Kept in a member because the later steps run from tween callbacks, after this call has
    // returned. The hand is not emptied here, so Clear has to run first if cards are still held.
    deal_ = DealRequest{cards, cardRestriction, levelname, maximumLevel, maximumCardsLevel};
    if (cards.size() < m_cardSlots.size()) {
        logging::warn("hand deal: " + std::to_string(cards.size()) + " cards for " +
                      std::to_string(m_cardSlots.size()) + " slots; the last slots stay free");
    }
    dealStep(0, 0, std::move(onComplete));
}

// Deals one card and calls itself for the next when the move ends, so cards fly in one after
// another. Slot and card advance separately: with A, a null and C for three slots, A goes to slot
// 0, C to slot 1, and the step for slot 2 finds card index 3 past the end and calls onComplete. An
// empty deal calls it at once, inside Initialize.
void SlotManager::dealStep(std::size_t slot, std::size_t card, std::function<void()> onComplete) {
    // A card the player does not own (or none) cannot be shown: skip it, keep the slot for the next.
    while (card < deal_.cards.size() && !deal_.cards[card]) {
        logging::error("hand deal: card " + std::to_string(card) + " of the hand is not an owned card; skipped");
        ++card;
    }
    if (slot >= m_cardSlots.size() || card >= deal_.cards.size() || m_cardSlots[slot].get() == nullptr) {
        if (slot < m_cardSlots.size() && m_cardSlots[slot].get() == nullptr) {
            logging::error("hand deal: slot " + std::to_string(slot) + " is missing; dealing stops");
        }
        if (onComplete) onComplete();
        return;
    }
    GamePlayCardView& view = GetCardView();
    // The card joins both hand lists before its move starts, so lookups by name already find it in
    // flight. It is shown at full alpha but takes no touches until EnableRayCast opens the hand.
    m_handCards.emplace_back(view);
    handSlots_.push_back(static_cast<int>(slot));
    view.InitializeCard(deal_.cards[card], deal_.cardRestriction, deal_.levelname, deal_.maximumLevel,
                        deal_.maximumCardsLevel);
    if (auto* pointer = view.input()) pointer->canvasGroup().setAlpha(1.f);
    view.EnableRayCast(false);
    view.EnableCard(true);
    engine::Ref<SlotManager> self(this);
    engine::Ref<GamePlayCardView> moving(view);
    tween::move(view.gameObject(), toWorld(m_cardSlots[slot]->SlotPosition()), m_cardMovementSpeed)
        .onStart([self, moving, slot] {
            if (self.get() && moving.get()) self->placeInSlot(*moving, slot);
        })
        .onComplete([self, moving, slot, card, onComplete = std::move(onComplete)]() mutable {
            // If the manager is gone the chain ends here without calling onComplete. If only the
            // card is gone, the deal still goes on with the next slot.
            if (!self.get()) return;
            if (GamePlayCardView* v = moving.get()) v->cardRect().setAnchoredPosition({0.f, 0.f});
            self->dealStep(slot + 1, card + 1, std::move(onComplete));
        });
}

void SlotManager::placeInSlot(GamePlayCardView& view, std::size_t slot) {
    // The slot is checked again because this also runs from a tween callback, later than the check
    // made in dealStep.
    if (slot >= m_cardSlots.size() || m_cardSlots[slot].get() == nullptr) return;
    view.gameObject().setParent(&m_cardSlots[slot]->gameObject(), true);
    view.gameObject().setName(handCardName(slot));
}

GamePlayCardView& SlotManager::GetCardView() {
    // Takes the view that has waited longest and drops entries whose object was destroyed, until a
    // live one is found or the pool is empty. The caller has to add the view to the hand lists,
    // since it is in neither list on return.
    while (!m_pool.empty()) {
        engine::Ref<GamePlayCardView> pooled = m_pool.front();
        m_pool.erase(m_pool.begin());
        if (GamePlayCardView* view = pooled.get()) {
            view->Reset();
            return *view;
        }
    }
    GamePlayCardView* original = cardTemplateView.get();
    if (!original) {
        // Without a template the board cannot show cards at all; this is a build error of the scene.
        logging::error("hand: no card template; a bare card view is made");
        GamePlayCardView& bare = buildGamePlayCardView(m_upcomingCardsSlot.get() ? m_upcomingCardsSlot->gameObject()
                                                                                 : gameObject(),
                                                       kPooledName);
        return bare;
    }
    // New views start where pooled ones rest, at the upcoming slot, so both kinds fly in from the
    // same place. Without that slot the board itself is the parent.
    engine::GameObject* parent = m_upcomingCardsSlot.get() ? &m_upcomingCardsSlot->gameObject() : &gameObject();
    engine::GameObject& copy = engine::GameObject::instantiate(original->gameObject(), parent, false);
    copy.setName(kPooledName);
    if (engine::RectTransform* rect = copy.rectTransform()) rect->setAnchoredPosition({0.f, 0.f});
    return *copy.getComponent<GamePlayCardView>();
}

void SlotManager::GetHandCard(const data::CardPtr& card, bool cardRestriction, const std::string& levelname,
                              int maximumCardLevel, const std::string& maximumCardsLevel) {
    if (!card) return;
    // The slot count stands for "none found", as valid indexes end one below it. With slots 0 and
    // 2 free the card goes to 0, the lowest.
    std::size_t slot = m_cardSlots.size();
    for (std::size_t i = 0; i < m_cardSlots.size(); ++i) {
        if (m_cardSlots[i].get() != nullptr && m_cardSlots[i]->IsFree()) {
            slot = i;
            break;
        }
    }
    if (slot == m_cardSlots.size()) {
        logging::warn("hand: no free slot for the card '" + card->name() + "'; not drawn");
        return;
    }
    GamePlayCardView& view = GetCardView();
    m_handCards.emplace_back(view);
    handSlots_.push_back(static_cast<int>(slot));
    view.InitializeCard(card, cardRestriction, levelname, maximumCardLevel, maximumCardsLevel);
    view.EnableRayCast(false);
    // Unlike a dealt card, a drawn one arrives dimmed; EnableRayCast(true) later restores its
    // alpha and touch together.
    view.SetAlpha(kDimmedAlpha);
    view.EnableCard(true);
    // The slot counts as taken at once, so a second draw in the same frame picks another slot.
    placeInSlot(view, slot);
    engine::Ref<GamePlayCardView> moving(view);
    tween::move(view.gameObject(), toWorld(m_cardSlots[slot]->SlotPosition()), m_cardMovementSpeed)
        .onComplete([moving] {
            if (GamePlayCardView* v = moving.get()) v->cardRect().setAnchoredPosition({0.f, 0.f});
        });
}

// Takes the first hand card with this name out of the hand and hands its view to the caller, or
// null if there is none. The view is not pooled yet: it stays on the board until OnTurnCompleted
// gets it. With two cards of one name, the one added earlier goes.
GamePlayCardView* SlotManager::SetToPlayed(const std::string& cardName) {
    for (std::size_t i = 0; i < m_handCards.size(); ++i) {
        GamePlayCardView* view = m_handCards[i].get();
        if (view && view->cardName == cardName) {
            m_handCards.erase(m_handCards.begin() + static_cast<std::ptrdiff_t>(i));
            handSlots_.erase(handSlots_.begin() + static_cast<std::ptrdiff_t>(i));
            view->gameObject().setName(kPlayedName);
            // A play that did not pass the drop slot (an automatic play the backend made, a catch-up) leaves
            // the card in its slot: lift it onto the board so the slot takes the next card.
            for (const auto& slot : m_cardSlots) {
                if (slot.get() != nullptr && view->gameObject().parent() == &slot->gameObject()) {
                    view->gameObject().setParent(&gameObject(), true);
                }
            }
            return view;
        }
    }
    return nullptr;
}

GamePlayCardView* SlotManager::GetRandomCard() {
    std::vector<GamePlayCardView*> hand = handCards();
    if (hand.empty()) return nullptr;
    // A card the player has already selected wins over chance.
    for (GamePlayCardView* view : hand) {
        if (view->selected()) return view;
    }
    // The bounds are inclusive, so three cards give 0 to 2. The empty check above is needed, as
    // size minus one would wrap around for an empty hand.
    std::uniform_int_distribution<std::size_t> pick(0, hand.size() - 1);
    return hand[pick(random_)];
}

GamePlayCardView* SlotManager::GetHintUsedCard(const std::string& hintCard) {
    for (GamePlayCardView* view : handCards()) {
        if (view->cardName == hintCard) return view;
    }
    return nullptr;
}

void SlotManager::EnableRayCast(bool enable) {
    for (GamePlayCardView* view : handCards()) {
        view->SetAlpha(enable ? 1.f : kDimmedAlpha);
        view->EnableRayCast(enable);
    }
}

void SlotManager::moveToPool(GamePlayCardView& view) {
    // Running tweens are stopped first, otherwise an unfinished move could go on shifting the card
    // after it is parked at the upcoming slot.
    tween::killAll(view.gameObject(), false);
    view.EnableCard(false);
    engine::GameObject* parent = m_upcomingCardsSlot.get() ? &m_upcomingCardsSlot->gameObject() : &gameObject();
    view.gameObject().setParent(parent, false);
    view.cardRect().setAnchoredPosition({0.f, 0.f});
    view.gameObject().setName(kPooledName);
    m_pool.emplace_back(view);
}

void SlotManager::OnTurnCompleted(GamePlayCardView& view) {
    // A view listed twice in the pool would be handed out for two different cards, so a repeated
    // call is refused.
    for (const auto& pooled : m_pool) {
        if (pooled.get() == &view) {
            logging::warn("hand: card view '" + view.cardName + "' is already in the pool");
            return;
        }
    }
    // A card that went through SetToPlayed is no longer listed. This removes one whose turn ended
    // while it was still in the hand, so that it is never in hand and pool at once.
    for (std::size_t i = 0; i < m_handCards.size(); ++i) {
        if (m_handCards[i].get() == &view) {
            m_handCards.erase(m_handCards.begin() + static_cast<std::ptrdiff_t>(i));
            handSlots_.erase(handSlots_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    moveToPool(view);
}

void SlotManager::Clear() {
    // Only cards still in the hand are collected; a played view comes back through
    // OnTurnCompleted. The loop runs over a copy of the list, and both lists are emptied together
    // afterwards.
    for (GamePlayCardView* view : handCards()) {
        moveToPool(*view);
        if (auto* pointer = view->input()) pointer->canvasGroup().setAlpha(1.f);
    }
    m_handCards.clear();
    handSlots_.clear();
}

// Puts a dropped or moved hand card back into a slot and makes it playable again. Its recorded
// slot is used if the card still sits there or the slot is free, otherwise the first free one. For
// example, a card from slot 1 whose place was taken goes to slot 2 if that is the first free slot,
// and its record changes to 2.
void SlotManager::ReturnToHand(GamePlayCardView& view) {
    std::size_t index = m_handCards.size();
    for (std::size_t i = 0; i < m_handCards.size(); ++i) {
        if (m_handCards[i].get() == &view) index = i;
    }
    if (index == m_handCards.size()) {
        logging::warn("hand: card view '" + view.cardName + "' is not in the hand; not returned");
        return;
    }
    std::size_t slot = static_cast<std::size_t>(handSlots_[index]);
    engine::GameObject* current = view.gameObject().parent();
    // Tested apart from IsFree, so a card still sitting in its own slot goes back there whatever
    // that slot reports about being free.
    const bool inOwnSlot = slot < m_cardSlots.size() && m_cardSlots[slot].get() != nullptr &&
                           current == &m_cardSlots[slot]->gameObject();
    if (!inOwnSlot && (slot >= m_cardSlots.size() || !m_cardSlots[slot].get() || !m_cardSlots[slot]->IsFree())) {
        slot = m_cardSlots.size();
        for (std::size_t i = 0; i < m_cardSlots.size(); ++i) {
            if (m_cardSlots[i].get() != nullptr && m_cardSlots[i]->IsFree()) {
                slot = i;
                break;
            }
        }
        if (slot == m_cardSlots.size()) {
            logging::error("hand: no free slot to return the card '" + view.cardName + "' to");
            return;
        }
        handSlots_[index] = static_cast<int>(slot);
    }
    tween::killAll(view.gameObject(), false);
    if (auto* pointer = view.input()) {
        pointer->onDragRelease();  // the slot's take is undone: no drag, not dropped
        pointer->canvasGroup().setAlpha(1.f);
    }
    view.gameObject().setParent(&m_cardSlots[slot]->gameObject(), false);
    view.gameObject().setName(handCardName(slot));
    view.cardRect().setAnchoredPosition({0.f, 0.f});
    view.isAutoPlayedCard = false;
    view.EnableCard(true);
    view.EnableRayCast(true);
}

void SlotManager::ReopenHand(const std::string& cardName) {
    bool found = false;
    for (GamePlayCardView* view : handCards()) {
        if (view->cardName == cardName) {
            ReturnToHand(*view);
            found = true;
            break;
        }
    }
    if (!found) logging::warn("hand: the card '" + cardName + "' to reopen the turn for is not in the hand");
    // Done even when the card was not found, so the player can still play another card. It also
    // undoes the dimming and touch block that onItemDrop put on the rest of the hand.
    DragAndDropBehaviour::DropBehaviour::setAvailability(true);
    EnableRayCast(true);
}

std::vector<GamePlayCardView*> SlotManager::handCards() const {
    std::vector<GamePlayCardView*> out;
    out.reserve(m_handCards.size());
    // Destroyed views are left out, so positions in the result may differ from those in the hand
    // lists. Code that erases by index therefore walks m_handCards itself.
    for (const auto& ref : m_handCards) {
        if (GamePlayCardView* view = ref.get()) out.push_back(view);
    }
    return out;
}

// Locks the whole hand after a drop. The dropped card stays in the hand lists until SetToPlayed,
// which lets ReturnToHand undo the drop. If the rectangle belongs to no hand card, the hand is
// still locked but nobody is notified.
void SlotManager::onItemDrop(engine::RectTransform& rect) {
    GamePlayCardView* dropped = nullptr;
    for (GamePlayCardView* view : handCards()) {
        if (&view->cardRect() == &rect) {
            dropped = view;
            continue;
        }
        view->EnableRayCast(false);
        view->SetAlpha(kDimmedAlpha);
        view->Detach();
    }
    if (engine::GameObject* popup = m_AutoDeployAlertPopup.get()) popup->setActive(false);
    if (dropped) {
        dropped->gameObject().setName(kDroppedName);  // no longer a card the player can pick from the hand
        dropped->Detach();
        dropped->EnableRayCast(false);
        // Raised last, so listeners find the other cards already locked and may call back into
        // this class, for instance to take the card out of the hand.
        onHandCardDropped.invoke(*dropped);
    }
}

void SlotManager::onPointerDown(engine::RectTransform& rect) {
    // While a card is held the others are blocked, so a second finger cannot start another drag.
    // With the drop area closed no card is exempt, and the pressed one is released too.
    const bool open = DragAndDropBehaviour::DropBehaviour::isAvailable();
    for (GamePlayCardView* view : handCards()) {
        if (open && &view->cardRect() == &rect) continue;
        view->Detach();
        view->EnableRayCast(false);
    }
}

void SlotManager::onPointerUp(engine::RectTransform& rect) {
    const bool open = DragAndDropBehaviour::DropBehaviour::isAvailable();
    for (GamePlayCardView* view : handCards()) {
        if (open && &view->cardRect() == &rect) continue;
        view->Detach();
        // Gives touch back to the other cards only while the drop area is open; after a drop that
        // closed it, the release keeps the hand locked.
        view->EnableRayCast(open);
    }
}

// Passes through the map the same object links that the copy constructor takes over. The hand and
// the pool are left out because a copy starts without them.
void SlotManager::remapReferences(const engine::ReferenceMap& m) {
    engine::Behaviour::remapReferences(m);
    cardTemplateView = m(cardTemplateView);
    m_upcomingCardsSlot = m(m_upcomingCardsSlot);
    for (auto& slot : m_cardSlots) slot = m(slot);
    m_AutoDeployAlertPopup = m(m_AutoDeployAlertPopup);
}

SlotManager& buildSlotManager(engine::GameObject& parent) {
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    engine::GameObject& board = parent.addUiChild("HandBoard");
    if (engine::RectTransform* rect = board.rectTransform()) {
        rect->setAnchors({0.f, 0.f}, {1.f, 0.f});
        rect->setPivot({0.5f, 0.f});
        rect->setOffsetMin({0.f, 20.f});
        rect->setOffsetMax({0.f, 280.f});
    }
    auto& manager = board.addComponent<SlotManager>();
    constexpr float kSlotSpacing = 200.f;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& slot = board.addUiChild("CardSlot" + std::to_string(i));
        if (engine::RectTransform* rect = slot.rectTransform()) {
            rect->setSizeDelta({150.f, 210.f});
            // Gives x positions of -200, 0 and 200, leaving 50 units between the 150-wide slots.
            rect->setAnchoredPosition({kSlotSpacing * static_cast<float>(i - 1), 0.f});
        }
        manager.m_cardSlots.emplace_back(slot.addComponent<CardSlotView>(i));
    }
    engine::GameObject& upcoming = board.addUiChild("UpcomingCardSlot");
    if (engine::RectTransform* rect = upcoming.rectTransform()) {
        rect->setSizeDelta({150.f, 210.f});
        rect->setAnchoredPosition({480.f, 0.f});  // off the right edge of the 720-wide board
    }
    // Kept out of m_cardSlots, so the searches for a free slot never choose it; its index -1
    // matches no hand slot.
    manager.m_upcomingCardsSlot = upcoming.addComponent<CardSlotView>(-1);
    GamePlayCardView& cardTemplate = buildGamePlayCardView(board, "CardTemplate");
    cardTemplate.gameObject().setActive(false);
    manager.cardTemplateView = cardTemplate;
    return manager;
}

}  // namespace com::tarnwickgames::game::v2
