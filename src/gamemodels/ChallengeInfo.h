/*
 * Keeps one challenge's data in memory: who plays whom, the scores and the texts for the result.
 * Values go in through the single setters or, for seven of them, through SetChallengeInfo, and
 * stay until they are overwritten or Clear resets them all. Nothing is checked on the way in, and
 * no setter touches another field.
 */
#pragma once
// Plain holder of the older challenge record (see IChallengeInfo); everything starts empty or 0.

#include "gamemodels/IChallengeInfo.h"

namespace com::tarnwickgames::gamemodels {

class ChallengeInfo : public IChallengeInfo {
public:
    // The text getters, here and below, return references into this object, so a later setter or
    // Clear changes what an earlier caller sees; copy the text to keep it.
    const std::string& ChallengeId() const override { return challengeId; }
    // Taken by value and moved in, so a caller that passes a temporary or a moved string saves a
    // copy.
    void setChallengeId(std::string id) override { challengeId = std::move(id); }
    const std::string& PlayerId() const override { return playerId; }
    void setPlayerId(std::string id) override { playerId = std::move(id); }
    const std::string& OpponentId() const override { return opponentId; }
    void setOpponentId(std::string id) override { opponentId = std::move(id); }
    const std::string& OpponentName() const override { return opponentName; }
    void setOpponentName(std::string name) override { opponentName = std::move(name); }
    const std::string& PlayerName() const override { return playerName; }
    void setPlayerName(std::string name) override { playerName = std::move(name); }
    const std::string& OpponentEmailId() const override { return opponentEmailId; }
    void setOpponentEmailId(std::string email) override { opponentEmailId = std::move(email); }
    const std::string& OpponentProfilePic() const override { return opponentProfilePic; }
    void setOpponentProfilePic(std::string picture) override { opponentProfilePic = std::move(picture); }
    float TimeInterval() const override { return timeInterval; }
    void setTimeInterval(float seconds) override { timeInterval = seconds; }
    int OpponentScore() const override { return opponentScore; }
    void setOpponentScore(int score) override { opponentScore = score; }
    int PlayerScore() const override { return playerScore; }
    void setPlayerScore(int score) override { playerScore = score; }
    // Overs are kept for the opponent only; there is no matching value for the player.
    int OpponentOvers() const override { return opponentOvers; }
    void setOpponentOvers(int overs) override { opponentOvers = overs; }
    int OpponentWickets() const override { return opponentWickets; }
    void setOpponentWickets(int wickets) override { opponentWickets = wickets; }
    int PlayerWickets() const override { return playerWickets; }
    void setPlayerWickets(int wickets) override { playerWickets = wickets; }
    // Getter, setter and field are spelled differently here and in the next pair: this one reads
    // matchWinDescription, the other matchLossDescrption.
    const std::string& matchWinningDescription() const override { return matchWinDescription; }
    void setMatchWinningDescription(std::string text) override { matchWinDescription = std::move(text); }
    const std::string& matchLossingDescription() const override { return matchLossDescrption; }
    void setMatchLossingDescription(std::string text) override { matchLossDescrption = std::move(text); }

    // Assigns a fresh object, so it resets the fields SetChallengeInfo leaves alone as well, and
    // covers a new field without a change here, provided that field has a default.
    void Clear() override { *this = ChallengeInfo{}; }

    // Sets these seven values (no live caller).
    void SetChallengeInfo(std::string playerId, std::string opponentId, std::string challengeId,
                          std::string opponentName, std::string playerName, std::string opponentProfilePic,
                          float timeInterval);

private:
    std::string playerId;
    std::string opponentId;
    std::string challengeId;
    std::string playerName;
    std::string opponentName;
    std::string opponentEmailId;
    std::string opponentProfilePic;
    // Clear depends on these initialisers: a number without one would not be reset to a known
    // value. The strings start empty by themselves.
    float timeInterval = 0.f;
    int opponentScore = 0;
    int opponentOvers = 0;
    int playerScore = 0;
    int playerWickets = 0;
    int opponentWickets = 0;
    std::string matchWinDescription;
    std::string matchLossDescrption;
};

}  // namespace com::tarnwickgames::gamemodels
