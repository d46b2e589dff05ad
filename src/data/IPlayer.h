#pragma once
// The signed-in player as the client knows it: metadata, every card of the game, the owned cards, decks,
// emoji list, pro tips, pending tutorial modules, and a few values modules hand to each other during a run.
// One shared instance, filled from the player record and changed in place by currency and profile updates.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/FillResult.h"
#include "data/ICard.h"
#include "data/PlayerMetaData.h"
#include "data/PlayerObject.h"
#include "data/TutorialModules.h"
#include "data/UpdatePlayerProfile.h"

namespace com::tarnwickgames::data {

// Cards are shared: a look-up hands out the model's own card, so an upgrade through it is seen everywhere.
using CardPtr = std::shared_ptr<ICard>;

class IPlayer {
public:
    virtual ~IPlayer() = default;

    // A copy of the metadata: changing it does not change the model.
    virtual PlayerMetaData meta() const = 0;
    virtual const std::vector<std::string>& availableEmojis() const = 0;
    virtual const std::vector<std::string>& proTipsList() const = 0;
    virtual const std::vector<std::string>& pendingTutorialModules() const = 0;

    // Run values written by the modules that hand them on; they survive a new player record.
    virtual const std::string& tournamentId() const = 0;
    virtual void setTournamentId(std::string id) = 0;
    virtual const std::string& opponentSelectedmesg() const = 0;
    virtual void setOpponentSelectedmesg(std::string text) = 0;
    virtual const std::string& tournamentRemovedId() const = 0;
    virtual void setTournamentRemovedId(std::string id) = 0;
    virtual bool isCardsRetriction() const = 0;
    virtual void setIsCardsRetriction(bool restricted) = 0;
    virtual bool isRegisterSucess() const = 0;
    virtual void setIsRegisterSucess(bool success) = 0;

    // Replaces cards, decks, metadata, emojis and pro tips with those of `p`.
    virtual void Init(PlayerObject p) = 0;
    // Reads the player document ("playerInfo" of the player record) and, when it reads, Init()s from it.
    // A malformed document is logged and leaves the model as it was.
    virtual FillResult fill(const backend::JsonValue& playerInfo) = 0;

    // The card of that name among all cards, or null.
    virtual CardPtr GetCard(const std::string& name) const = 0;
    // The owned card of that name, or null.
    virtual CardPtr GetActiveCard(const std::string& name) const = 0;
    // Sets the level name of every owned card named in `names`; returns as many nulls as there are names.
    virtual std::vector<CardPtr> UpdateCardFromDeck(const std::vector<std::string>& names,
                                                    const std::string& levelName) = 0;
    // Entry i is the card (among all cards) named by names[i], or null.
    virtual std::vector<CardPtr> GetCardsFromNames(const std::vector<std::string>& names) const = 0;
    // Entry i is the owned card named by names[i], or null.
    virtual std::vector<CardPtr> GetActiveCardsFromNames(const std::vector<std::string>& names) const = 0;
    // Not supported (decks are addressed by name): logs an error and returns an empty list.
    virtual std::vector<CardPtr> GetDeckCards(int deckId) const = 0;
    // The owned cards of the active deck in deck order (null where a name is not owned); nothing when no
    // deck has the active deck's name.
    virtual std::optional<std::vector<CardPtr>> GetActiveDeckCards() const = 0;
    // The owned cards of the active deck that are not bowling cards, in deck order (names not owned are
    // left out); empty when no deck has the active deck's name.
    virtual std::vector<CardPtr> GetActiveDeckBatCards() const = 0;
    // The same without the batting cards.
    virtual std::vector<CardPtr> GetActiveDeckBowlCards() const = 0;
    // The same two for the deck named `deckName`.
    virtual std::vector<CardPtr> GetActiveDeckBatCards(const std::string& deckName) const = 0;
    virtual std::vector<CardPtr> GetActiveDeckBowlCards(const std::string& deckName) const = 0;

    // meta.coins += coins.
    virtual void AddBonus(int coins) = 0;
    // meta.honor = honor.
    virtual void SetPlayerHonor(int honor) = 0;
    // meta.cricketCoins, meta.xpRank and meta.playerLevel.
    virtual void UpdatePlayerHud(int crickCoins, int xpRank, const std::string& levelName) = 0;
    // meta.coins = coins.
    virtual void SetPlayerCoins(int coins) = 0;
    // meta.cricketCoins = crickCoins.
    virtual void setPlayerCrickCoins(int crickCoins) = 0;
    // meta.coins -= coins.
    virtual void ReduceBonus(int coins) = 0;
    // Upgrades the card of that name among all cards to `cardLevel`; nothing when there is none.
    virtual void AddBonus(const std::string& cardName, const std::string& cardLevel) = 0;
    // meta.icon = iconName.
    virtual void UpdateProfileIcon(const std::string& iconName) = 0;
    // meta.type, battingStyle, bowlingStyle, mobileNumber (its phone number), emailId and icon (its
    // profile icon) from the update.
    virtual void UpdateProfile(const settings::v2::UpdatePlayerProfile& update) = 0;
    // meta.availableHintCount = count (hint purchases report the new count).
    virtual void SetAvailableHintCount(int count) = 0;
    // The pending tutorial modules become modules.pendingModules.
    virtual void PendingTutorialModules(const TutorialModules& modules) = 0;
};

}  // namespace com::tarnwickgames::data
