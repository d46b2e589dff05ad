#pragma once
// The tournament answers, read by wire name: a missing field keeps its default (empty text, 0, false,
// no list), a field of another kind counts as missing, unknown keys are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::tournaments::v2 {

// A tournament's state for the player ("tournamentType").
enum class TournamentType { Spectate = 0, Active = 1, Registered = 2, Unregistered = 3, Upcoming = 4, Unclaimed = 5,
                            Claimed = 6 };

// The four kinds of "typeOfTournament", compared exactly.
inline constexpr std::string_view kRegular = "Regular";
inline constexpr std::string_view kPublic = "Public";
inline constexpr std::string_view kUserCreatedPrivate = "userCreatedPrivate";
inline constexpr std::string_view kUserCreatedPublic = "userCreatedPublic";
bool isOfficialKind(std::string_view kind);
bool isUserCreatedKind(std::string_view kind);

class IFee {
public:
    virtual ~IFee() = default;
    virtual const std::string& feeType() const = 0;
    virtual int feeValue() const = 0;
};

struct Fee : IFee {
    std::string type;  // "type": a RewardType member name
    int value = 0;     // "value": below 1 shows "FREE"
    const std::string& feeType() const override { return type; }
    int feeValue() const override { return value; }
};

struct Rewards {
    std::string type;                 // "type"
    std::vector<std::string> values;  // "values": one display line each
};

class IClaim {
public:
    virtual ~IClaim() = default;
    virtual int value() const = 0;
};

struct Claim : IClaim {
    int claimValue = 0;     // "claimValue"
    std::string claimType;  // "claimType", carried
    int value() const override { return claimValue; }
};

struct MetaData {
    std::string createdBy;  // "createdBy": the creator's login name
};

class IRule {
public:
    virtual ~IRule() = default;
};

// Declared beside the others; rules travel as plain texts.
struct Rule : IRule {
    std::string type;
    int value = 0;
};

struct Tournament {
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
    std::string password;  // only the creator's own tournaments carry it
    MetaData meta;         // "metaData"

    static Tournament fromJson(const nlohmann::json& node);
};

// Root of the "ListTournaments" answer.
struct TournamentData {
    std::vector<Tournament> tournaments;
    static TournamentData fromJson(const nlohmann::json& answer);
};

// The join request, sent as attributes.
struct JoinTournament {
    JoinTournament(std::string tid, std::string password) : tid(std::move(tid)), password(std::move(password)) {}
    std::string tid;
    std::string password;
    bool operator==(const JoinTournament&) const = default;
};

struct PlayerAttributes {
    int xp = 0;          // "XP"
    int honor = 0;       // "honor"
    int coins = 0;       // "gold"
    int crickCoins = 0;  // "playerCrickCoins"
};

// Root of the "NewRegisterPlayerForTournament" answer.
struct TournamentJoinResponseData {
    PlayerAttributes attributes;     // "HUD"
    std::string response;            // "Response"
    std::vector<std::string> rules;  // "Message": the backend's lines
    static TournamentJoinResponseData fromJson(const nlohmann::json& answer);
};

// The three tournament boards.
inline constexpr std::string_view kOverall = "Overall";
inline constexpr std::string_view kBestBatsmen = "bestbatsmen";
inline constexpr std::string_view kBestBowler = "bestbowler";

// One row of a tournament board; `kind` says which columns the row's board fills.
struct TournamentLBList {
    enum class Kind { Overall, BestBatsman, BestBowler };
    Kind kind = Kind::Overall;
    std::string playerName, userEmail;
    int rank = 0;
    std::string playerIcon;  // "icon"
    int totalMatches = 0;
    // Overall
    int wins = 0, losses = 0, draws = 0;
    float netRunRate = 0.f;  // "NR"
    // Best batsman
    int runs = 0, ballsFaced = 0, notOuts = 0;
    float strikeRate = 0.f;
    // Best bowler
    int wicketsTaken = 0, ballsBowled = 0, runsGiven = 0;
    std::string economy;

    // Reads one row as the board `boardType` ("Overall" for any other text).
    static TournamentLBList fromJson(const nlohmann::json& node, std::string_view boardType);
};
using TournamentOverallLBDataList = TournamentLBList;
using TournamentBestBatsmanLBDataList = TournamentLBList;
using TournamentBestBowlerLBDataList = TournamentLBList;

// The rows of a "TournamentLeaderBoard" answer ("leaderboard"), in answer order.
std::vector<TournamentLBList> leaderboardRows(const nlohmann::json& answer, std::string_view boardType);

// Creation options ("PlayerCreateTournamentRewards").
struct CreatetournamentRewards {
    std::string name;         // sent as "rewardType"
    std::string description;  // read, not shown
};
struct CreateTournamentRewardData {
    std::vector<CreatetournamentRewards> reward;  // "tournamentRewards"
    std::vector<std::string> tournamentTypes;     // "tournamentTypes"
    static CreateTournamentRewardData fromJson(const nlohmann::json& answer);
};

// The tournament a player creates; its JSON keys are written in this order.
struct CreateTournament {
    std::string name, startTime, endTime, type, password;
    int maximumPlayers = 0, fee = 0;
    std::string rewardType;
    bool isSpectator = false;
    nlohmann::ordered_json toJson() const;
};

}  // namespace com::tarnwickgames::tournaments::v2

namespace com::tarnwickgames::tournaments::v2 {

// The invitation to a player-created tournament: the template with the password when `password` is
// not empty, else the one without.
std::string invitationText(int code, const std::string& password);

}  // namespace com::tarnwickgames::tournaments::v2
