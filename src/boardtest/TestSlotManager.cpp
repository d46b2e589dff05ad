/*
 * Card views go round a loop here: takeCard reuses one from the pool or copies the template,
 * dealing or drawing puts it in a hand slot, PlayCard moves it from the hand to the board, and
 * BallOut slides it off and back into the pool. The opponent's card skips the hand and goes
 * straight to the board. Clash needs both board cards, held in playedCard and opponentCard.
 * Movements run as tweens, so a method returns before its cards have arrived. The function at the
 * end builds a board with its rectangles already connected.
 */
#include "boardtest/TestSlotManager.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ReferenceMap.h"
#include "engine/Text.h"
#include "log/Log.h"
#include "tween/Sequence.h"
#include "tween/Tweens.h"

namespace {

// Length of the quick card steps: deal, shake, play and jump. DropSequence relies on it together
// with kMoveSeconds, as 0.15 s of shake plus 0.5 s of travel must fit into its 1 s wait.
constexpr float kDealSeconds = 0.15f;
constexpr float kMoveSeconds = 0.5f;

// The anchored position of `rect` seen from `parent` (the board shares one canvas, so world
// positions compare directly).
engine::Vec2 anchoredIn(const engine::RectTransform& rect) {
    return rect.anchoredPosition();
}

}  // namespace

// takeCard takes a remainder by the number of models, so this list has to be filled before a view
// is taken.
void TestSlotManager::awake() {
    cards.clear();
    for (int i = 1; i <= 6; ++i) {
        auto card = std::make_shared<com::tarnwickgames::gamemodels::Card>();
        card->Name = "card" + std::to_string(i);
        card->DisplayName = card->Name;
        cards.push_back(std::move(card));
    }
}

void TestSlotManager::start() { SlideIn(); }

// The target is relative to where the board stands: the harness places it at y -295, so one slide
// of 295 ends at 0. A second call would lift it by another 295.
void TestSlotManager::SlideIn() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (rect == nullptr) return;
    tween::anchorPosY(*rect, rect->anchoredPosition().y + kSlideUp, kMoveSeconds);
}

// The pool is used from the front, so the view that left longest ago comes back first. A reused
// view gets the next model's name and text in place of its old ones; the caller sets its position.
engine::GameObject& TestSlotManager::takeCard(engine::RectTransform& parent) {
    engine::GameObject* card = nullptr;
    if (!pool.empty()) {
        card = pool.front();
        pool.pop_front();
        card->setParent(&parent.gameObject(), false);
    } else {
        card = &engine::GameObject::instantiate(*cardTemplate, &parent.gameObject());
    }
    // Needed for both sources: BallOut switches a view off before pooling it, and the harness
    // keeps the template switched off.
    card->setActive(true);
    // The counter keeps growing and the remainder wraps it: with six models, the seventh take
    // finds nextCard_ at 6, and 6 % 6 = 0 gives card1 again.
    const auto& model = cards[nextCard_ % cards.size()];
    ++nextCard_;
    card->setName(model->Name);
    if (auto* text = card->getComponentInChildren<engine::Text>()) text->setText(model->DisplayName);
    return *card;
}

void TestSlotManager::DealCards() {
    if (cardTemplate == nullptr || nextCardSlot == nullptr) {
        logging::error("board test: no card template or next-card slot");
        return;
    }
    auto deal = tween::Sequence();
    // At most three cards are dealt, fewer when there are fewer slots. Their callbacks are spaced
    // by the interval, so they leave at 0, 0.15 and 0.3 s.
    for (std::size_t i = 0; i < slots.size() && i < 3; ++i) {
        deal.appendCallback([this, i] {
            engine::GameObject& card = takeCard(*nextCardSlot);
            // The card starts on the next-card slot and then changes parent, so the tween to zero
            // carries it across to its hand slot.
            card.rectTransform()->setAnchoredPosition({0.f, 0.f});
            card.setParent(&slots[i]->gameObject(), true);
            handCards.push_back(&card);
            tween::anchorPos(*card.rectTransform(), {0.f, 0.f}, kDealSeconds);
        });
        deal.appendInterval(kDealSeconds);
    }
}

void TestSlotManager::DrawCards() {
    if (cardTemplate == nullptr) return;
    for (engine::RectTransform* slot : slots) {
        // A slot counts as taken while it has a child. PlayCard moves its card under the player's
        // container, which frees the slot for this loop.
        if (slot->gameObject().childCount() > 0) continue;
        engine::GameObject& card = takeCard(*slot);
        card.rectTransform()->setAnchoredPosition({0.f, 0.f});
        handCards.push_back(&card);
    }
}

void TestSlotManager::ShowTurn(bool playerTurnNow) {
    if (playerTurn != nullptr) {
        tween::anchorPosX(*playerTurn, playerTurnNow ? kPlayerTurnShown : kPlayerTurnHidden, kMoveSeconds);
    }
    if (oppoTurn != nullptr) {
        tween::anchorPosX(*oppoTurn, playerTurnNow ? kOppoTurnHidden : kOppoTurnShown, kMoveSeconds);
    }
}

void TestSlotManager::PlaceOpponentCard() {
    if (enmyNextPostion == nullptr || opponentContainer == nullptr || cardTemplate == nullptr) return;
    engine::GameObject& card = takeCard(*enmyNextPostion);
    card.rectTransform()->setAnchoredPosition({0.f, 0.f});
    // Set before the shake begins, so Clash already accepts this card while it is still on its
    // way.
    opponentCard = &card;
    // A decaying rotation shake (strength 90 degrees, 10 swings) in 0.15 s, then into the container.
    tween::to(0.f, 1.f, kDealSeconds, [&card](float t) {
        // The sine swings while the factor 1 - t shrinks it: t = 0.05 gives 90 * 0.95 * 1 = 85.5
        // degrees, t = 0.15 gives -76.5, and t = 1 ends at zero.
        const float angle = 90.f * (1.f - t) * std::sin(t * 10.f * std::numbers::pi_v<float>);
        card.transform().setLocalEulerAngles({0.f, 0.f, angle});
    }, &card).onComplete([this, &card] {
        card.transform().setLocalEulerAngles({});
        card.setParent(&opponentContainer->gameObject(), true);
        tween::anchorPos(*card.rectTransform(), {0.f, 0.f}, kMoveSeconds);
    });
}

void TestSlotManager::PlayCard(std::size_t index) {
    if (index >= handCards.size() || playerContainer == nullptr) return;
    playedCard = handCards[index];
    // Later cards move down one place: after card 0 of three is played, the former card 1 has
    // index 0.
    handCards.erase(handCards.begin() + static_cast<std::ptrdiff_t>(index));
    playedCard->setParent(&playerContainer->gameObject(), true);
    tween::anchorPos(*playedCard->rectTransform(), {0.f, 0.f}, kDealSeconds);
}

void TestSlotManager::jump(engine::GameObject& card, engine::Vec2 target, float power) {
    engine::RectTransform& rect = *card.rectTransform();
    const engine::Vec2 from = rect.anchoredPosition();
    engine::RectTransform* r = &rect;
    // The start point is captured once, and linear easing keeps t even in time, so the top of the
    // arc comes halfway through the jump.
    tween::to(0.f, 1.f, kDealSeconds, [r, from, target, power](float t) {
        // The factor 4 makes the peak equal to `power`: at t = 0.5 it is 4 * 0.5 * 0.5 = 1, and at
        // both ends 0. A negative power bends the path downwards.
        const float arc = power * 4.f * t * (1.f - t);
        r->setAnchoredPosition({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t + arc});
    }, &card).setEase(tween::Ease::Linear);
}

void TestSlotManager::Clash() {
    if (playedCard == nullptr || opponentCard == nullptr) {
        logging::warn("board test: a clash needs both cards on the board");
        return;
    }
    // Both positions are read before either jump starts, so each card heads for where the other
    // stood.
    const engine::Vec3 a = playedCard->transform().position();
    const engine::Vec3 b = opponentCard->transform().position();
    const float distance = std::hypot(a.x - b.x, a.y - b.y);
    // Each card aims at the other's position, in its own parent's frame.
    const engine::Vec2 towardOpponent = anchoredIn(*playedCard->rectTransform()) + engine::Vec2{b.x - a.x, b.y - a.y};
    const engine::Vec2 towardPlayer = anchoredIn(*opponentCard->rectTransform()) + engine::Vec2{a.x - b.x, a.y - b.y};
    // Opposite signs keep the cards apart as they cross: at a distance of 300, the player's card
    // is raised by 75 halfway and the opponent's lowered by 75.
    jump(*playedCard, towardOpponent, distance / 4.f);
    jump(*opponentCard, towardPlayer, -distance / 4.f);
}

void TestSlotManager::BallOut() {
    // `card` refers to the member itself, which is cleared at once so that a second call can't
    // send the same card out again. `leaving` keeps the pointer for the end of the slide.
    auto out = [this](engine::GameObject*& card, engine::RectTransform* target) {
        if (card == nullptr || target == nullptr) return;
        engine::GameObject* leaving = card;
        card = nullptr;
        leaving->setParent(&target->gameObject(), true);
        tween::anchorPos(*leaving->rectTransform(), {0.f, 0.f}, kMoveSeconds).onComplete([this, leaving] {
            leaving->setActive(false);
            // Pooled after the slide has ended, so takeCard can't hand out a view that is still
            // moving.
            pool.push_back(leaving);
        });
    };
    out(playedCard, playerout);
    out(opponentCard, oppoout);
}

void TestSlotManager::DropSequence() {
    // The waits add up: the card is placed at 1.5 s, settles at about 2.15 s, and the clash
    // follows at 2.5 s. Without a played card by then, Clash just logs a warning.
    auto sequence = tween::Sequence();
    sequence.appendInterval(1.5f).appendCallback([this] { PlaceOpponentCard(); });
    sequence.appendInterval(1.f).appendCallback([this] { Clash(); });
}

void TestSlotManager::ShowInningsPopup() {
    if (inningsPoopup == nullptr) return;
    engine::GameObject& popup = inningsPoopup->gameObject();
    popup.setActive(true);
    tween::scale(popup, engine::Vec3{1.1f, 1.1f, 1.1f}, 1.f);
    // The 5 s count from this call, alongside the growth, so the pop-up stands at full size for
    // about 4 s.
    tween::delayedCall(5.f, [&popup] { popup.setActive(false); }, &gameObject());
}

void TestSlotManager::remapReferences(const engine::ReferenceMap& m) {
    for (auto& slot : slots) slot = m(slot);
    nextCardSlot = m(nextCardSlot);
    cardTemplate = m(cardTemplate);
    playerout = m(playerout);
    oppoout = m(oppoout);
    oppoTurn = m(oppoTurn);
    playerTurn = m(playerTurn);
    inningsPoopup = m(inningsPoopup);
    playerContainer = m(playerContainer);
    opponentContainer = m(opponentContainer);
    enmyNextPostion = m(enmyNextPostion);
    // The pool, the hand and the two board cards belong to the board that was copied, so the copy
    // starts without them.
    pool.clear();
    handCards.clear();
    opponentCard = nullptr;
    playedCard = nullptr;
}

engine::GameObject& buildBoardTestHarness(engine::GameObject* parent) {
    namespace ui = com::tarnwickgames::common::shellui;
    engine::GameObject& canvas = ui::canvasRoot("BoardTestCanvas", parent, 0);
    engine::GameObject& board = ui::box(canvas, "TestSlotManager", {0.f, -295.f}, {720.f, 1280.f}, ui::kBackdrop);
    // awake and start read none of the pointers set below, so the component can be added before
    // those rectangles exist.
    auto& manager = board.addComponent<TestSlotManager>();
    auto rect = [&](const char* name, engine::Vec2 at, engine::Vec2 size) {
        return ui::box(board, name, at, size, ui::kPopup).rectTransform();
    };
    // Slot centres run from x -250 to 250 in steps of 100; at 90 wide, neighbours are 10 apart.
    for (int i = 0; i < 6; ++i) {
        manager.slots.push_back(rect(("Slot" + std::to_string(i + 1)).c_str(),
                                     {-250.f + 100.f * static_cast<float>(i), -480.f}, {90.f, 130.f}));
    }
    manager.nextCardSlot = rect("NextCardSlot", {300.f, -480.f}, {90.f, 130.f});
    manager.playerContainer = rect("PlayerContainer", {0.f, -150.f}, {120.f, 170.f});
    manager.opponentContainer = rect("OpponentContainer", {0.f, 150.f}, {120.f, 170.f});
    manager.enmyNextPostion = rect("EnemyNextPosition", {300.f, 480.f}, {90.f, 130.f});
    manager.playerout = rect("PlayerOut", {-420.f, -150.f}, {90.f, 130.f});
    manager.oppoout = rect("OppoOut", {420.f, 150.f}, {90.f, 130.f});
    manager.playerTurn = rect("PlayerTurn", {TestSlotManager::kPlayerTurnHidden, -300.f}, {160.f, 60.f});
    manager.oppoTurn = rect("OppoTurn", {TestSlotManager::kOppoTurnHidden, 300.f}, {160.f, 60.f});
    engine::GameObject& popup = ui::box(board, "InningsPopup", {0.f, 0.f}, {500.f, 300.f}, ui::kPopup);
    ui::label(popup, "Text", "Innings break", 34, {0.f, 0.f}, {480.f, 80.f});
    popup.setActive(false);
    manager.inningsPoopup = popup.rectTransform();
    engine::GameObject& templ = ui::box(board, "CardTemplate", {0.f, 0.f}, {90.f, 130.f}, ui::kButton);
    ui::label(templ, "Name", "", 20, {0.f, 0.f}, {90.f, 40.f});
    templ.setActive(false);
    manager.cardTemplate = &templ;
    return board;
}
