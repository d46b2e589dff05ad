#pragma once
// The older card-and-deck cache of the signed-in player: owned cards, all cards, decks, the active deck's
// cards, locked cards, chat messages, pro tips and a few profile flags. Filled at every player record and
// read by the deck, matchmaking, login, match and campaign modules. Name comparisons are exact.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "gamemodels/Card.h"
#include "gamemodels/FillResult.h"
#include "gamemodels/PlayerDeck.h"
#include "gamemodels/PlayerInfo.h"
#include "gamemodels/PlayerMetaData.h"

namespace com::tarnwickgames::gamemodels {

class IPlayer {
public:
    virtual ~IPlayer() = default;

    // The cache's own lists and records (modules change them in place).
    virtual PlayerInfo& Info() = 0;
    virtual PlayerMetaData& MetaData() = 0;
    virtual std::vector<PlayerDeck>& TotalDecks() = 0;
    virtual CardList& TotalCards() = 0;
    virtual CardList& ActiveDeckCards() = 0;
    virtual CardList& AllCards() = 0;
    virtual CardList& LockedCards() = 0;
    virtual std::vector<std::string>& ChatMessages() = 0;
    virtual std::vector<std::string>& PushRegistrationIds() = 0;
    virtual std::vector<std::string>& ProTipsList() = 0;

    virtual bool PlayerStyle() const = 0;
    virtual void setPlayerStyle(bool style) = 0;
    virtual bool MatchesPlayed() const = 0;
    virtual void setMatchesPlayed(bool played) = 0;
    virtual int MatchesCount() const = 0;
    virtual void setMatchesCount(int count) = 0;
    virtual const std::string& ProTipType() const = 0;
    virtual void setProTipType(std::string type) = 0;
    virtual const std::string& ProTipTypeText() const = 0;
    virtual void setProTipTypeText(std::string text) = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual void setDisplayName(std::string name) = 0;
    virtual const std::string& ReferralCode() const = 0;
    virtual void setReferralCode(std::string code) = 0;
    virtual bool MaskPlayerPlayingType() const = 0;
    virtual void setMaskPlayerPlayingType(bool mask) = 0;
    virtual bool MaskPlayerPlayingStyle() const = 0;
    virtual void setMaskPlayerPlayingStyle(bool mask) = 0;
    virtual int QuorvWinnings() const = 0;
    virtual void setQuorvWinnings(int winnings) = 0;
    virtual int QuorvBalance() const = 0;
    virtual void setQuorvBalance(int balance) = 0;

    // Info and MetaData become copies of the given records.
    virtual void SetPlayerInfo(const PlayerInfo& info, const PlayerMetaData& meta) = 0;
    virtual void SetPlayerHuDInfo(const PlayerInfo& info) = 0;
    // Info becomes a copy; decks and cards are appended (nothing is cleared; `meta` is not stored).
    virtual void InitializePlayer(const PlayerInfo& info, const PlayerMetaData& meta,
                                  const std::vector<PlayerDeck>& decks, const CardList& cards) = 0;
    // The decks become `decks` and the active-deck cards those of the first active deck. Returns false, with
    // the active-deck cards left empty, when no deck is active.
    [[nodiscard]] virtual bool InitializeDecks(const std::vector<PlayerDeck>& decks) = 0;
    virtual void InitializeCards(const CardList& cards) = 0;
    virtual void InitializeAllCards(const CardList& cards) = 0;
    virtual void InitializeActiveDeck(const CardList& cards) = 0;
    virtual void LockedCardsList(const CardList& cards) = 0;
    // True once a list of locked cards was given: set by LockedCardsList, and by each player record
    // according to whether it carried "lockedCards" (an empty list is a list).
    virtual bool HasLockedCards() const = 0;
    virtual void ChatMessagesList(const std::vector<std::string>& messages) = 0;
    // Appends (no clearing).
    virtual void PushRegistrationIdsList(const std::vector<std::string>& ids) = 0;
    virtual void InitializeProTips(const std::vector<std::string>& tips) = 0;
    // For each name in order the first owned card of that name; names without a card are left out.
    virtual CardList GetCardsFromNames(const std::vector<std::string>& names) const = 0;
    // The same over all cards.
    virtual CardList GetCardsFromAllCardsname(const std::vector<std::string>& names) const = 0;
    virtual std::vector<std::string> GetChatMessages(const std::vector<std::string>& messages) const = 0;
    virtual std::vector<std::string> GetPushRegistrationIds(const std::vector<std::string>& ids) const = 0;
    // The first owned card of that name, or null.
    virtual CardPtr GetCardFromName(const std::string& name) const = 0;
    // Gives the first deck of that name exactly `cards`, marks it active and makes the active-deck cards a
    // copy of them; other decks keep their marks. An unknown name is logged, changes nothing, returns false.
    virtual bool SetActiveAndUpdatedDeck(const std::string& deckName, const CardList& cards) = 0;

    // Reads the player record's script data (top-level "playerStyle" and "displayName", the rest from
    // "playerInfo") and refreshes flags, cards, decks, locked cards, chat messages and pro tips. A malformed
    // record is logged and leaves the cache as it was; a record without an active deck is logged and
    // still fills everything else.
    virtual FillResult fill(const backend::JsonValue& scriptData) = 0;
};

}  // namespace com::tarnwickgames::gamemodels
