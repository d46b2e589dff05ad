/*
 * Holds a card's match figures together with its current and next level. The values enter through
 * the full constructor or as a whole through UpdateData, and the getters only read them. There are
 * no single setters, so one value cannot change without the others being supplied too.
 */
#pragma once
// A card's statistics and next level, built by the card-details command from its answer.

#include <string>

namespace com::tarnwickgames::gamemodels {

class CardInfo {
public:
    // Gives zeros and empty strings, ready to be filled later by UpdateData.
    CardInfo() = default;
    // Nine of the values are plain ints, six of them in a row, so the compiler does not notice two
    // swapped arguments; keep to this order.
    CardInfo(int ballsFaced, int runsScored, int wicketsFallen, int ballsBowled, int runsGiven, int wicketsTaken,
             std::string currentLevelName, std::string description, std::string nextLevelName, int currentLevelRuns,
             int nextLevelRuns, int nextlevelcost, std::string nextlevelcostType);

    int BallsFaced() const { return ballsFaced; }
    int RunsScored() const { return runsScored; }
    int WicketsFallen() const { return wicketsFallen; }
    int BallsBowled() const { return ballsBowled; }
    int RunsGiven() const { return runsGiven; }
    int WicketsTaken() const { return wicketsTaken; }
    // The text getters return references into this object: they must not outlive it, and they show
    // the new text after an UpdateData.
    const std::string& CurrentLevelName() const { return currentLevelName; }
    const std::string& Description() const { return description; }
    const std::string& NextLevelName() const { return nextLevelName; }
    int CurrentLevelRuns() const { return currentLevelRuns; }
    int NextLevelRuns() const { return nextLevelRuns; }
    int Nextlevelcost() const { return nextlevelcost; }
    const std::string& NextLevelCostType() const { return nextlevelcostType; }

    // Copies all thirteen values from `other`.
    void UpdateData(const CardInfo& other) { *this = other; }

private:
    // The initialisers matter for the default constructor, which would otherwise leave the numbers
    // undefined.
    int ballsFaced = 0;
    int runsScored = 0;
    int wicketsFallen = 0;
    int ballsBowled = 0;
    int runsGiven = 0;
    int wicketsTaken = 0;
    std::string currentLevelName;
    std::string description;
    std::string nextLevelName;
    int currentLevelRuns = 0;
    int nextLevelRuns = 0;
    int nextlevelcost = 0;
    std::string nextlevelcostType;
};

}  // namespace com::tarnwickgames::gamemodels
