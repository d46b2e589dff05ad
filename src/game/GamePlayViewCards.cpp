// The card side of the first-generation board: deck views, dealing, drops, clashes and the automatic play.
#include <algorithm>

#include "common/AudioManager.h"
#include "common/ResourceProvider.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/GamePlayView.h"
#include "log/Log.h"

namespace com::tarnwickgames::game {
namespace {

// Hand cards are enlarged to 1.38 and dropped cards to 1.6; both factors apply to x and y, while z
// stays at 1.
constexpr float kHandScale = 1.38f;
constexpr float kDropScale = 1.6f;

void setScale(engine::GameObject& object, float scale) { object.transform().setLocalScale({scale, scale, 1.f}); }

// A missing slot counts as not free, so a caller may dereference the slot once this returns true.
bool isFree(const engine::Ref<SlotView>& slot) { return slot && slot->gameObject().childCount() == 0; }

}  // namespace

// Member names here and in handRefillCard differ only in the case of the first letter:
// HandCardSlot1 is a placeholder object, handCardSlot1 an AnimationCard. Swapping them by mistake
// picks the other set. An index outside 0 to 2 gives null.
engine::GameObject* GamePlayView::handPlaceholder(int index) const {
    switch (index) {
        case 0: return HandCardSlot1.get();
        case 1: return HandCardSlot2.get();
        case 2: return HandCardSlot3.get();
        default: return nullptr;
    }
}

AnimationCard* GamePlayView::handRefillCard(int index) const {
    switch (index) {
        case 0: return handCardSlot1.get();
        case 1: return handCardSlot2.get();
        case 2: return handCardSlot3.get();
        default: return nullptr;
    }
}

// Cards are matched by Name and the first match wins, so two deck cards of the same name resolve
// to one view. The result is an empty ref when nothing matches, and callers test for that.
GamePlayView::CardRef GamePlayView::deckViewNamed(const std::string& name) const {
    for (const CardRef& view : playerCardsList) {
        if (view && view->CardInfo() && view->CardInfo()->Name == name) return view;
    }
    return {};
}

// With skipDragged set, a view under the pointer is passed over and the search goes on, so a later
// view of the same name can still be returned.
GamePlayCardView* GamePlayView::handViewNamed(const std::string& name, bool skipDragged) const {
    for (const CardRef& view : playerHandCardsList) {
        if (!view || !view->CardInfo() || view->CardInfo()->Name != name) continue;
        if (skipDragged && view->IsMoving()) continue;
        return view.get();
    }
    return nullptr;
}

// Clones one view per deck card and appends it to playerCardsList, which is not cleared here.
// InitializeSlots finds its cards in that list by name, so this has to run before it.
void GamePlayView::InitializeActiveDeckView(const gamemodels::CardList& deck) {
    for (const gamemodels::CardPtr& card : deck) {
        if (!card || !cardViewTemplate) {
            logging::error("activedeck Cardview not found");
            continue;
        }
        engine::GameObject& copy = engine::GameObject::instantiate(cardViewTemplate->gameObject(),
                                                                   activeCardsContainer.get());
        auto* view = copy.getComponent<GamePlayCardView>();
        if (!view) {
            logging::error("activedeck Cardview not found");
            continue;
        }
        std::string level;
        // A positive maximum caps the level name: with a maximum of 5, a card of level 7 gets
        // MaximumCardsLevel(), while a card of level 5 gets CardLevel(). A maximum of 0 means no
        // cap, and without match data the name stays empty.
        if (matchData) {
            level = matchData->MaximumCardLevel() > 0 && matchData->MaximumCardLevel() < card->Level
                        ? matchData->MaximumCardsLevel()
                        : matchData->CardLevel();
        }
        view->InitializeCard(card, matchData && matchData->IscardsRestriction(), level);
        playerCardsList.emplace_back(view);
        view->SetRayCast(true);
        // Deck views stay hidden until InitializeSlots or dealHand brings them into play.
        copy.setActive(false);
        copy.setParent(activeCardsContainer.get(), false);
    }
    // One opponent face is cloned and kept; ShowCardInOpponentContainer refills it for each card
    // instead of making a new one.
    if (OpponentCardTemplate) {
        engine::GameObject& copy = engine::GameObject::instantiate(OpponentCardTemplate->gameObject(),
                                                                   activeCardsContainer.get());
        copy.setActive(false);
        opponentDropCardView = copy.getComponent<OpponentGamePlayCardView>();
    }
}

// Looks up the existing deck views by name rather than creating any. Hand cards wait hidden in a
// holder until dealHand moves them to their slots; the next card is shown at once. A name without
// a view is logged and skipped, so the hand list can be shorter than `hand`.
void GamePlayView::InitializeSlots(const gamemodels::CardList& hand, const gamemodels::CardList& next) {
    playerHandCardsList.clear();
    playerNextCardsList.clear();
    engine::GameObject* waiting = engine::GameObject::find("CardsInNextContainer");
    // Prefers the container's first child, falls back to the container itself, and is null when
    // the container is not found; the cards then keep their current parent.
    engine::GameObject* holder = waiting && waiting->childCount() > 0 ? &waiting->child(0) : waiting;
    std::vector<std::pair<CardRef, int>> dealt;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        CardRef view = hand[i] ? deckViewNamed(hand[i]->Name) : CardRef();
        if (!view) {
            logging::error("hand Cardview not found");
            continue;
        }
        if (holder) {
            view->gameObject().setParent(holder, false);
            view->transform().setPosition(holder->transform().position());
        }
        playerHandCardsList.push_back(view);
        // The slot number is the card's position in `hand`, so a skipped card leaves its slot
        // empty instead of shifting the others. A card beyond the last slot, or whose slot is
        // taken, joins the hand list but is not dealt.
        if (i < handCardSlots.size() && isFree(handCardSlots[i])) {
            if (AnimationCard* setup = i == 0 ? handCardSetup1.get() : i == 1 ? handCardSetup2.get() : handCardSetup3.get())
                setup->Initialize(*view);
            dealt.emplace_back(view, static_cast<int>(i));
        }
        view->SetRayCast(true);
        view->gameObject().setActive(false);
    }
    // The list is moved into the routine, which takes it by value: the routine is still waiting
    // after this function has returned, so a reference to the local would dangle.
    run(dealHand(std::move(dealt)));
    for (const gamemodels::CardPtr& card : next) {
        CardRef view = card ? deckViewNamed(card->Name) : CardRef();
        if (!view) {
            logging::error("next Cardview not found");
            continue;
        }
        playerNextCardsList.push_back(view);
        if (SlotView* slot = nextCardSlot[0].get()) {
            view->gameObject().setParent(&slot->gameObject(), false);
            // The slot is scaled here, not the card, unlike the hand, where dealHand scales the
            // card itself.
            setScale(slot->gameObject(), 0.8f);
        }
        view->SetRayCast(false);
        view->gameObject().setActive(true);
        // One next card is shown: the loop ends at the first name that has a view, and goes on
        // only past names that have none.
        break;
    }
    if (TurnBlockImage) TurnBlockImage->setActive(false);
}

// Shows the setup animation for 2.3 seconds, then puts the real cards into their slots and hides
// the animation.
engine::Routine GamePlayView::dealHand(std::vector<std::pair<CardRef, int>> dealt) {
    if (handCardsSetup) handCardsSetup->setActive(true);
    co_await engine::seconds(2.3f);
    for (auto& [view, slot] : dealt) {
        // Checked after the wait, because a view or slot may have gone during those 2.3 seconds.
        if (!view || !handCardSlots[static_cast<std::size_t>(slot)]) continue;
        view->gameObject().setParent(&handCardSlots[static_cast<std::size_t>(slot)]->gameObject(), false);
        setScale(view->gameObject(), kHandScale);
        view->SetRayCast(true);
        view->gameObject().setActive(true);
    }
    if (handCardsSetup) handCardsSetup->setActive(false);
}

// Taking the object out of its parent is what frees a slot, since isFree counts children. Without
// a played-cards container the object is hidden but stays where it is.
void GamePlayView::moveToPlayed(engine::GameObject* object) {
    if (!object) return;
    if (playedCardsContainer) object->setParent(playedCardsContainer.get(), false);
    object->setActive(false);
}

// Clears the drop containers, the hand and next slots and the ball markers, then deals the new
// cards. The clearing has to come first, because InitializeSlots deals only into slots that are
// free.
void GamePlayView::UpdateToSecondInnings(const gamemodels::CardList& hand, const gamemodels::CardList& next) {
    // The flag is raised just for the next call, so that UpdateDropContainers empties the
    // containers without starting a clash effect or counting one. It must be lowered again, or
    // later turns would show no clash.
    isInningsBreak = true;
    UpdateDropContainers();
    counter = 0;
    playerout = false;
    isInningsBreak = false;
    for (const auto& slot : handCardSlots) {
        if (slot && slot->gameObject().childCount() > 0) moveToPlayed(&slot->gameObject().child(0));
    }
    for (const auto& slot : nextCardSlot) {
        if (slot && slot->gameObject().childCount() > 0) moveToPlayed(&slot->gameObject().child(0));
    }
    // The same index serves both arrays, so OverBallImageHud needs at least as many entries as
    // overBallsScoreTexts. Hiding the text's parent hides the whole marker.
    for (std::size_t i = 0; i < overBallsScoreTexts.size(); ++i) {
        if (overBallsScoreTexts[i]) {
            if (engine::GameObject* marker = overBallsScoreTexts[i]->gameObject().parent()) marker->setActive(false);
        }
        if (OverBallImageHud[i]) OverBallImageHud[i]->setSprite(common::ResourceProvider::GetResource("Sprites/Gameplay/BallNormal"));
    }
    InitializeSlots(hand, next);
}

void GamePlayView::InitializePvPViews(const std::string& playerName, const std::string& opponentName,
                                      bool playerBowls, bool opponentBowls, const gamemodels::IChallengeInfo& challenge,
                                      const gamemodels::PlayerInfo& info) {
    auto role = [](PvPView* panel, const std::string& name, bool bowls) {
        if (!panel) return;
        if (panel->playerNameText) panel->playerNameText->setText(name);
        if (engine::Image* mark = panel->PlayerInnigeType.get()) {
            mark->setSprite(common::ResourceProvider::GetResource(bowls ? "Sprites/Scoreboard/SPR_BallIcon"
                                                                        : "Sprites/Scoreboard/SPR_BatIcon"));
            // The ball icon is given a 165 by 165 rectangle and the bat icon 125 by 125, so the
            // size has to change together with the sprite.
            if (auto* rect = mark->gameObject().rectTransform())
                rect->setSizeDelta(bowls ? engine::Vec2{165.f, 165.f} : engine::Vec2{125.f, 125.f});
        }
    };
    role(playerPvPView.get(), playerName, playerBowls);
    role(opponentPvPView.get(), opponentName, opponentBowls);
    playerIconName = runtime().preferences().getString("profilePic");
    if (opponentIcon) {
        // The picture name "default" selects a sprite from the Gameplay folder, a different one
        // for each side; another name is looked up under ProfilePics.
        opponentIcon->setSprite(common::ResourceProvider::GetResource(
            challenge.OpponentProfilePic() == "default" ? "Sprites/Gameplay/PlayerTwoProfileIcon"
                                                        : "Sprites/ProfilePics/" + challenge.OpponentProfilePic()));
    }
    if (playerIcon) {
        playerIcon->setSprite(common::ResourceProvider::GetResource(
            info.iconName == "default" ? "Sprites/Gameplay/PlayerOneProfileIcon" : "Sprites/ProfilePics/" + info.iconName));
    }
}

void GamePlayView::DropCardAuto(GamePlayCardView& card) {
    DropCardViewSignal->dispatch();
    run(showFor(PlayerDropDustEffect, 1.f));
    card.gameObject().setParent(playerDropContainer.get(), false);
    setScale(card.gameObject(), kDropScale);
    if (AnimPlayerClashCard) AnimPlayerClashCard->Initialize(card);
    card.isDraggable = false;
    // These flags steer DragView if the card is still in a drag: isAutoDropped makes onDrag and
    // onEndDrag place it in the drop zone, and keeps onEndDrag from returning it to the hand or
    // raising playerCardSignal.
    card.isAutoDropped = true;
    card.isCardPlayed = true;
    card.droppedTransform = nullptr;
    card.SetRayCast(false);
}

// A card the player is dragging is skipped, so it is not pulled from under the pointer; if no
// other view has that name, nothing happens.
void GamePlayView::ShowCardInPlayerContainer(const gamemodels::CardPtr& card) {
    if (!card || !playerDropContainer) return;
    if (GamePlayCardView* view = handViewNamed(card->Name, true)) DropCardAuto(*view);
}

// Prepares the face and both animations first, then starts opponentDrop, which makes the face
// visible when the drop animation has ended.
void GamePlayView::ShowCardInOpponentContainer(const gamemodels::CardPtr& card, const std::string& levelName) {
    if (!opponentDropCardView || !opponentDropContainer) return;
    OpponentGamePlayCardView& face = *opponentDropCardView;
    face.InitializeCard(card, levelName);
    face.gameObject().setParent(opponentDropContainer.get(), false);
    setScale(face.gameObject(), kDropScale);
    if (AnimOpponentDropCard) AnimOpponentDropCard->Initialize(face);
    if (AnimOpponentClashCard) AnimOpponentClashCard->Initialize(face);
    run(opponentDrop());
}

engine::Routine GamePlayView::opponentDrop() {
    if (OpponentDropAnimation) OpponentDropAnimation->setActive(true);
    co_await engine::seconds(1.3f);
    if (OpponentDropAnimation) OpponentDropAnimation->setActive(false);
    // The dust is started and not awaited, so the card face appears together with it rather than a
    // second later.
    run(showFor(OpponentDropDustEffect, 1.f));
    if (opponentDropCardView) opponentDropCardView->gameObject().setActive(true);
}

// Picks the card for an automatic play. A dragged card is preferred; null means nothing to play,
// because the hand is empty, the automatic plays are used up, or an active card already lies in
// the drop container.
GamePlayCardView* GamePlayView::GetRandomHandCard() {
    std::erase_if(playerHandCardsList, [](const CardRef& view) { return !view; });
    if (playerHandCardsList.empty()) return nullptr;
    // Random picks are allowed at counts 0 and 1. At 2 the match is ended through the
    // "finishMatch" fallback instead of a third pick.
    if (matchData && matchData->AutoCardDeployCount() >= 2) {
        if (fallBackReadyToDispatch) fallBackReadyToDispatch->dispatch("finishMatch");
        return nullptr;
    }
    GamePlayCardView* dragged = nullptr;
    for (const CardRef& view : playerHandCardsList) {
        if (view->IsMoving()) dragged = view.get();
    }
    if (dragged) return dragged;
    if (playerDropContainer && playerDropContainer->childCount() > 0 && playerDropContainer->child(0).activeSelf())
        return nullptr;
    // The bounds are inclusive, hence size minus 1. The empty check above must stay ahead of this,
    // or 0 minus 1 would wrap to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, playerHandCardsList.size() - 1);
    GamePlayCardView* chosen = playerHandCardsList[pick(random_)].get();
    // Only a random pick raises the count; returning a dragged card leaves it as it was.
    if (matchData) matchData->setAutoCardDeployCount(matchData->AutoCardDeployCount() + 1);
    return chosen;
}

// DragView::onPointerClick calls this between its simulated drag and the end of it, so the flags
// set by DropCardAuto are in place when onEndDrag runs.
void GamePlayView::doubleClickCard(GamePlayCardView& card) {
    if (playCardSignal && card.CardInfo() && !card.CardInfo()->Name.empty()) playCardSignal->dispatch(card.CardInfo()->Name);
    DropCardAuto(card);
}

// Takes the first free slot, which need not be the one the card came from. With no free slot the
// card stays where it is.
void GamePlayView::ThrowBackToHand(GamePlayCardView& card) {
    for (const auto& slot : handCardSlots) {
        if (!isFree(slot)) continue;
        card.gameObject().setParent(&slot->gameObject(), false);
        return;
    }
}

void GamePlayView::AddToPlayedCardsContainer(engine::GameObject& object) {
    if (playedCardsContainer) object.setParent(playedCardsContainer.get(), false);
}

void GamePlayView::SetHandCardInSlot(GamePlayCardView& card, int index, engine::GameObject* placeholder) {
    // The negative test comes before the cast, which would turn -1 into a very large index.
    if (index < 0 || static_cast<std::size_t>(index) >= handCardSlots.size() || !handCardSlots[static_cast<std::size_t>(index)])
        return;
    card.gameObject().setParent(&handCardSlots[static_cast<std::size_t>(index)]->gameObject(), false);
    setScale(card.gameObject(), kHandScale);
    card.SetRayCast(true);
    if (placeholder) placeholder->setActive(false);
}

// Called when a drag ends with the card back in its old slot. If that slot was filled meanwhile it
// holds two cards: with child counts 2, 1, 0 the card moves to slot index 2. Among several empty
// slots the last is used, and without one nothing changes.
void GamePlayView::fallbackForHandCardCheck(GamePlayCardView& card) {
    bool doubled = false;
    int lastEmpty = -1;
    for (std::size_t i = 0; i < handCardSlots.size(); ++i) {
        if (!handCardSlots[i]) continue;
        const std::size_t children = handCardSlots[i]->gameObject().childCount();
        if (children >= 2) doubled = true;
        if (children == 0) lastEmpty = static_cast<int>(i);
    }
    if (doubled && lastEmpty >= 0) SetHandCardInSlot(card, lastEmpty, handPlaceholder(lastEmpty));
}

void GamePlayView::TempResetContainers() {
    if (playerDropContainer && playerDropContainer->childCount() > 0) moveToPlayed(&playerDropContainer->child(0));
    if (opponentDropCardView) moveToPlayed(&opponentDropCardView->gameObject());
}

// The counter goes up with each clash effect started here, so counts 0 to 5 allow six of them
// until UpdateToSecondInnings sets it back to 0.
void GamePlayView::UpdateDropContainers() {
    common::AudioManager::PlaySound("CardClash");
    TempResetContainers();
    if (counter <= 5 && !playerout && !isInningsBreak) {
        run(cardClashEffect());
        ++counter;
    }
}

// The two-second wait leaves the played cards on view before they are cleared.
engine::Routine GamePlayView::delayedReset() {
    co_await engine::seconds(2.f);
    TempResetContainers();
    if (opponentDropCardView && commentary) commentary->setActive(false);
}

void GamePlayView::ResetContainers() { run(delayedReset()); }

void GamePlayView::SetCardClashAnimation() { run(cardClashEffect()); }

// An index outside 0 to 2 yields a null placeholder, which SetHandCardInSlot accepts.
void GamePlayView::UpdateEmptySlot(GamePlayCardView& card, int index) { SetHandCardInSlot(card, index, handPlaceholder(index)); }

// Equal ids mean the player is batting, which selects the batting side's container. The other
// container is not switched off here.
void GamePlayView::UpdateDropCardSlots(const std::string& batterId, const std::string& playerId) {
    if (batterId == playerId) {
        if (battingSideDropContainer) battingSideDropContainer->setActive(true);
    } else if (bowlingSideDropContainer) {
        bowlingSideDropContainer->setActive(true);
    }
}

}  // namespace com::tarnwickgames::game
