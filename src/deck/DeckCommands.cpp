/*
 * Sends the four deck requests to the deck service and passes each answer on as a signal. inject
 * has to run before execute, which uses the service and signals without checking them. The answer
 * arrives through a callback, so each callback holds its own copy of the cards, names or tile it
 * needs, and it also uses the command itself, which must still exist by then.
 */
#include "deck/DeckCommands.h"

#include <nlohmann/json.hpp>

#include "log/Log.h"

namespace com::tarnwickgames::deck {

void UpdateDeckCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    deckService_ = in.get<IDeckService>();
    player_ = in.get<gamemodels::IPlayer>();
    deckUpdateResponseSignal_ = in.get<DeckUpdateResponseSignal>();
}

std::string UpdateDeckCommand::deckJson(const DeckNames& decks) {
    // The ordered type keeps the keys in the order in which the decks are visited; the library's
    // default type would sort them by name. A deck "A" with cards "x" and "y" gives
    // {"A":["x","y"]}.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, cards] : decks) j[name] = cards;
    return j.dump();
}

void UpdateDeckCommand::execute(DeckNames jsonObject, DeckCards jsonObjectList) {
    // Every answer goes on to the deck screen, but only a save the backend took changes the cached deck.
    awaitLegacy(deckService_->UpdateDeck(deckJson(jsonObject)),
                [this, decks = std::move(jsonObjectList)](const common::ServiceResponse&, const backend::Document& data) {
                    // A missing "Response" reads as empty text and so counts as not saved.
                    if (data.getString("Response").value_or("") == "success") {
                        for (const auto& [name, cards] : decks) {
                            // A deck unknown to the cache is only logged, and the remaining decks
                            // are still applied.
                            if (!player_->SetActiveAndUpdatedDeck(name, cards)) {
                                logging::warn("saved deck '" + name + "' is not in the card cache");
                            }
                        }
                    }
                    // Comes after the cache update, so listeners that read the player's decks
                    // already find the saved ones.
                    deckUpdateResponseSignal_->dispatch(data);
                });
}

void CardInfoCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    deckService_ = in.get<IDeckService>();
    cardDetailsSignal_ = in.get<CardDetailsSignal>();
}

void CardInfoCommand::execute(Card card) {
    awaitLegacy(deckService_->UpdateCardDetails(card),
                [this, card](const common::ServiceResponse&, const backend::Document& d) {
                    // Each number is read as an optional, which keeps a missing value apart from a
                    // real 0: a card with 0 runs passes the check below, while an answer with
                    // eight of the nine numbers is rejected as a whole.
                    auto ballsFaced = d.getInt("ballsFaced");
                    auto runsScored = d.getInt("runsScored");
                    auto wicketsFallen = d.getInt("wicketsFallen");
                    auto ballsBowled = d.getInt("ballsBowled");
                    auto runsGiven = d.getInt("runsGiven");
                    auto wicketsTaken = d.getInt("wicketsTaken");
                    auto currentLevelRuns = d.getInt("currentLevelRuns");
                    auto nextLevelRuns = d.getInt("nextLevelRuns");
                    auto nextLevelCost = d.getInt("nextLevelCost");
                    if (!ballsFaced || !runsScored || !wicketsFallen || !ballsBowled || !runsGiven || !wicketsTaken ||
                        !currentLevelRuns || !nextLevelRuns || !nextLevelCost) {
                        logging::error("card details of '" + card.Name + "' lack a number: " + d.json());
                        // Ends the command as failed, and no details signal is sent.
                        fail();
                        return;
                    }
                    // Unlike the numbers, a missing text does not reject the answer; it becomes
                    // empty.
                    gamemodels::CardInfo info(*ballsFaced, *runsScored, *wicketsFallen, *ballsBowled, *runsGiven,
                                              *wicketsTaken, d.getString("currentLevelName").value_or(""),
                                              d.getString("description").value_or(""),
                                              d.getString("nextLevelName").value_or(""), *currentLevelRuns,
                                              *nextLevelRuns, *nextLevelCost,
                                              d.getString("nextLevelCostType").value_or(""));
                    cardDetailsSignal_->dispatch(info, card);
                });
}

void GetCardUpgradeCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    deckService_ = in.get<IDeckService>();
    cardUpgradeResponseSignal_ = in.get<CardUpgradeResponseSignal>();
    cardUpgradeRefusedSignal_ = in.get<CardUpgradeRefusedSignal>();
}

void GetCardUpgradeCommand::execute(Card card, std::string nextLevelName) {
    // The next level's name is not part of the request. It is only carried along so that listeners
    // can apply it to the card after a success. A refusal has a signal of its own, without data.
    awaitLegacy(deckService_->CardUpgrade(card),
                [this, card, nextLevelName](const common::ServiceResponse& record, const backend::Document& data) {
                    cardUpgradeResponseSignal_->dispatch(record, data, card, nextLevelName);
                },
                [this](const common::ServiceResponse&, const backend::Document&) { cardUpgradeRefusedSignal_->dispatch(); });
}

void UnlockCardCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    deckService_ = in.get<IDeckService>();
    unlockedCardResponseSignal_ = in.get<UnlockedCardResponseSignal>();
}

void UnlockCardCommand::execute(TileObject tile, Card card) {
    awaitLegacy(deckService_->CardUnlocked(card),
                [this, tile, card](const common::ServiceResponse&, const backend::Document& data) {
                    // The content of the answer is not judged here; DeckMediator checks its
                    // "Response". The tile travels along so that the view knows which one to
                    // update.
                    unlockedCardResponseSignal_->dispatch(tile, card, data);
                });
}

}  // namespace com::tarnwickgames::deck
