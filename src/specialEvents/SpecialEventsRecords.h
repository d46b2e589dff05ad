#pragma once
// The special events answer: the tournament list read as special events, records with exactly the
// tournament record's fields and wire names. A missing field keeps its default.

#include <string>
#include <vector>

#include "backend/Document.h"

namespace com::tarnwickgames::specialEvents {

struct Rewards {
    std::string type;                 // "type"
    std::vector<std::string> values;  // "values"
};

struct Fee {
    std::string type;  // "type"
    int value = 0;     // "value"
};

struct Claim {
    int claimValue = 0;     // "claimValue"
    std::string claimType;  // "claimType"
};

struct MetaData {
    std::string createdBy;  // "createdBy"
};

struct SpecialEvent {
    std::string name, description, type;
    int tournamentCode = 0;
    std::string level, occurance, eliminationType;
    int minPlayers = 0, maxPlayers = 0, value = 0;
    std::string tournamentId;  // "tid"
    int timeLeftForRegistration = 0, timeLeftForTournamentStart = 0, timeLeftForTournamentEnd = 0,
        timeLeftForRegistrationStart = 0;
    bool isPart = false, passwordProtected = false, cardsRestriction = false;
    std::string joiningMessage, cardLevel;
    int maximumCardLevel = 0;
    std::string maximumCardsLevel;
    std::vector<std::string> rules;  // "rulesList"
    Rewards rewards;                 // "rewardValuesList"
    Fee fee;
    Claim claim;  // "canClaim"
    bool isClaimed = false;
    int tournamentType = 0;
    bool isComputing = false;
    std::string typeOfTournament;
    std::string password;
    MetaData meta;  // "metaData"
};

// Root of the answer; no "tournaments" (or not a list) gives no list.
struct SpecialEventsData {
    std::vector<SpecialEvent> specialEvents;  // "tournaments"
    bool hasList = false;
    static SpecialEventsData fromJson(const backend::Document& answer);
};

}  // namespace com::tarnwickgames::specialEvents
