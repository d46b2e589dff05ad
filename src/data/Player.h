#pragma once
// The live player model (see IPlayer). Default-constructible; one shared instance is bound in the root context.

#include <memory>
#include <string>
#include <vector>

#include "backend/JsonValue.h"

#include "data/IPlayer.h"
#include "data/NameIndex.h"
#include "data/PlayerDeck.h"

namespace com::tarnwickgames::data {

class Player : public IPlayer {
public:
    Player() = default;

    PlayerMetaData meta() const override { return meta_; }
    const std::vector<std::string>& availableEmojis() const override { return m_availableEmojis; }
    const std::vector<std::string>& proTipsList() const override { return m_proTipsList; }
    const std::vector<std::string>& pendingTutorialModules() const override { return m_pendingTutorialModules; }

    const std::string& tournamentId() const override { return m_tournamentId; }
    void setTournamentId(std::string id) override { m_tournamentId = std::move(id); }
    const std::string& opponentSelectedmesg() const override { return m_opponentSelectedMesg; }
    void setOpponentSelectedmesg(std::string text) override { m_opponentSelectedMesg = std::move(text); }
    const std::string& tournamentRemovedId() const override { return m_tournamentRemovedId; }
    void setTournamentRemovedId(std::string id) override { m_tournamentRemovedId = std::move(id); }
    bool isCardsRetriction() const override { return m_isCardsRetriction; }
    void setIsCardsRetriction(bool restricted) override { m_isCardsRetriction = restricted; }
    bool isRegisterSucess() const override { return m_isRegisterSucess; }
    void setIsRegisterSucess(bool success) override { m_isRegisterSucess = success; }

    void Init(PlayerObject p) override;
    FillResult fill(const backend::JsonValue& playerInfo) override;

    CardPtr GetCard(const std::string& name) const override;
    CardPtr GetActiveCard(const std::string& name) const override;
    std::vector<CardPtr> UpdateCardFromDeck(const std::vector<std::string>& names,
                                            const std::string& levelName) override;
    std::vector<CardPtr> GetCardsFromNames(const std::vector<std::string>& names) const override;
    std::vector<CardPtr> GetActiveCardsFromNames(const std::vector<std::string>& names) const override;
    std::vector<CardPtr> GetDeckCards(int deckId) const override;
    std::optional<std::vector<CardPtr>> GetActiveDeckCards() const override;
    std::vector<CardPtr> GetActiveDeckBatCards() const override;
    std::vector<CardPtr> GetActiveDeckBowlCards() const override;
    std::vector<CardPtr> GetActiveDeckBatCards(const std::string& deckName) const override;
    std::vector<CardPtr> GetActiveDeckBowlCards(const std::string& deckName) const override;

    void AddBonus(int coins) override { meta_.coins += coins; }
    void SetPlayerHonor(int honor) override { meta_.honor = honor; }
    void UpdatePlayerHud(int crickCoins, int xpRank, const std::string& levelName) override;
    void SetPlayerCoins(int coins) override { meta_.coins = coins; }
    void setPlayerCrickCoins(int crickCoins) override { meta_.cricketCoins = crickCoins; }
    void ReduceBonus(int coins) override { meta_.coins -= coins; }
    void AddBonus(const std::string& cardName, const std::string& cardLevel) override;
    void UpdateProfileIcon(const std::string& iconName) override { meta_.icon = iconName; }
    void UpdateProfile(const settings::v2::UpdatePlayerProfile& update) override;
    void SetAvailableHintCount(int count) override { meta_.availableHintCount = count; }
    void PendingTutorialModules(const TutorialModules& modules) override;

private:
    // One list's cards in one block, which every card handed out shares (so a holder of a card keeps the
    // block), indexed by the cards' own names, which no holder can change; of two cards of a name the later
    // one is found.
    struct CardCollection {
        std::shared_ptr<std::vector<Card>> cards;
        NameIndex byName;

        void assign(std::vector<Card> list);
        CardPtr find(const std::string& name) const;
    };

    const PlayerDeck* deckNamed(const std::string& deckName) const;
    // The owned cards of the named deck whose type is not `excluded`, in deck order.
    std::vector<CardPtr> deckCardsWithout(const std::string& deckName, CardType excluded) const;

    CardCollection m_cardsCollection;       // every card of the game, by name
    CardCollection m_activeCardCollection;  // the owned cards, by name
    std::vector<PlayerDeck> m_decks;
    std::vector<std::string> m_availableEmojis;
    std::vector<std::string> m_proTipsList;
    std::vector<std::string> m_pendingTutorialModules;
    PlayerMetaData meta_;
    std::string m_tournamentId;
    std::string m_opponentSelectedMesg;
    std::string m_tournamentRemovedId;
    bool m_isCardsRetriction = false;
    bool m_isRegisterSucess = false;
};

}  // namespace com::tarnwickgames::data
