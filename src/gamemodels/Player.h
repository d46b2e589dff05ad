/*
 * Keeps a player's cards, decks, profile values and messages in memory behind the IPlayer
 * interface. A backend record enters through fill, which reads all of it before changing any
 * member, then replaces the card lists and resolves deck names against them. The Initialize and
 * Set methods write the same members directly, so whichever ran last wins. Cards are shared
 * pointers, so one card object can sit in several lists at once, while each list is its own copy.
 */
#pragma once
// The older player cache (see IPlayer). Default-constructible; one shared instance is bound in the root context.

#include "gamemodels/IPlayer.h"

namespace com::tarnwickgames::gamemodels {

class Player : public IPlayer {
public:
    Player() = default;

    // This getter and the list getters below return references to the members themselves, so a
    // caller's edit changes the cache at once, with no setter involved. Iterators into a list stop
    // being valid when fill or an Initialize method replaces its contents.
    PlayerInfo& Info() override { return info; }
    PlayerMetaData& MetaData() override { return meta; }
    std::vector<PlayerDeck>& TotalDecks() override { return totalDecks; }
    CardList& TotalCards() override { return totalCards; }
    CardList& ActiveDeckCards() override { return activeDeckCards; }
    CardList& AllCards() override { return allcards; }
    CardList& LockedCards() override { return lockedCards; }
    std::vector<std::string>& ChatMessages() override { return chatMessages; }
    std::vector<std::string>& PushRegistrationIds() override { return pushRegistrationIds; }
    std::vector<std::string>& ProTipsList() override { return proTipsList; }

    bool PlayerStyle() const override { return playerStyle; }
    void setPlayerStyle(bool style) override { playerStyle = style; }
    bool MatchesPlayed() const override { return matchesPlayed; }
    void setMatchesPlayed(bool played) override { matchesPlayed = played; }
    int MatchesCount() const override { return matchesCount; }
    void setMatchesCount(int count) override { matchesCount = count; }
    const std::string& ProTipType() const override { return proTipType; }
    void setProTipType(std::string type) override { proTipType = std::move(type); }
    const std::string& ProTipTypeText() const override { return proTipTypeText; }
    void setProTipTypeText(std::string text) override { proTipTypeText = std::move(text); }
    const std::string& DisplayName() const override { return displayName; }
    void setDisplayName(std::string name) override { displayName = std::move(name); }
    const std::string& ReferralCode() const override { return referralCode; }
    void setReferralCode(std::string code) override { referralCode = std::move(code); }
    bool MaskPlayerPlayingType() const override { return maskPlayerPlayingType; }
    void setMaskPlayerPlayingType(bool mask) override { maskPlayerPlayingType = mask; }
    bool MaskPlayerPlayingStyle() const override { return maskPlayerPlayingStyle; }
    void setMaskPlayerPlayingStyle(bool mask) override { maskPlayerPlayingStyle = mask; }
    int QuorvWinnings() const override { return quorvWinnings; }
    void setQuorvWinnings(int winnings) override { quorvWinnings = winnings; }
    int QuorvBalance() const override { return quorvBalance; }
    void setQuorvBalance(int balance) override { quorvBalance = balance; }

    void SetPlayerInfo(const PlayerInfo& info, const PlayerMetaData& meta) override;
    void SetPlayerHuDInfo(const PlayerInfo& info) override { this->info = info; }
    // Decks and cards are appended to those already held, not swapped in: two calls with the same
    // 3 cards leave 6 entries. The active deck is not chosen here and `meta` is not stored.
    void InitializePlayer(const PlayerInfo& info, const PlayerMetaData& meta, const std::vector<PlayerDeck>& decks,
                          const CardList& cards) override;
    // Replaces the decks and copies the cards of the first one marked active into activeDeckCards.
    // When none is marked, it returns false and activeDeckCards is left empty.
    [[nodiscard]] bool InitializeDecks(const std::vector<PlayerDeck>& decks) override;
    void InitializeCards(const CardList& cards) override { totalCards = cards; }
    void InitializeAllCards(const CardList& cards) override { allcards = cards; }
    void InitializeActiveDeck(const CardList& cards) override { activeDeckCards = cards; }
    void LockedCardsList(const CardList& cards) override {
        // The flag goes up even for an empty list, so "no locked cards" differs from "never told".
        // fill sets the flag again after calling this, from whether the record had the member.
        lockedCards = cards;
        hasLockedCards = true;
    }
    bool HasLockedCards() const override { return hasLockedCards; }
    void ChatMessagesList(const std::vector<std::string>& messages) override { chatMessages = messages; }
    // Adds to the ids already held and keeps duplicates.
    void PushRegistrationIdsList(const std::vector<std::string>& ids) override;
    void InitializeProTips(const std::vector<std::string>& tips) override { proTipsList = tips; }
    // The result follows the order of `names`, skips unknown names and repeats a card for a
    // repeated name: {A, X, A} with only A owned gives two entries. Positions therefore need not
    // line up with `names`.
    CardList GetCardsFromNames(const std::vector<std::string>& names) const override;
    CardList GetCardsFromAllCardsname(const std::vector<std::string>& names) const override;
    std::vector<std::string> GetChatMessages(const std::vector<std::string>& messages) const override {
        return messages;
    }
    std::vector<std::string> GetPushRegistrationIds(const std::vector<std::string>& ids) const override {
        return ids;
    }
    // Scans the owned cards for an exact name and returns the first match, or nullptr.
    CardPtr GetCardFromName(const std::string& name) const override;
    // An unknown deck name returns false and changes nothing.
    bool SetActiveAndUpdatedDeck(const std::string& deckName, const CardList& cards) override;

    // A malformed record leaves the cache as it was. A record without a matching active deck is
    // still applied, and the result says so.
    FillResult fill(const backend::JsonValue& scriptData) override;

private:
    PlayerInfo info;
    PlayerMetaData meta;
    std::vector<PlayerDeck> totalDecks;
    CardList totalCards;
    // A copy of the active deck's cards, not a view into totalDecks; InitializeActiveDeck changes
    // this list alone.
    CardList activeDeckCards;
    CardList allcards;
    std::vector<std::string> chatMessages;
    std::vector<std::string> pushRegistrationIds;
    std::vector<std::string> proTipsList;
    bool playerStyle = false;
    // Separate from info.displayName: setDisplayName and fill write only this one.
    std::string displayName;
    std::string proTipType;
    std::string proTipTypeText;
    bool matchesPlayed = false;
    int matchesCount = 0;
    std::string referralCode;
    bool maskPlayerPlayingType = false;
    bool maskPlayerPlayingStyle = false;
    int quorvWinnings = 0;
    int quorvBalance = 0;
    CardList lockedCards;
    bool hasLockedCards = false;
};

}  // namespace com::tarnwickgames::gamemodels

#include "backend/JsonValue.h"
