/*
 * Turns backend answers into plain records and builds the outgoing creation request and invitation
 * text. Each reader starts from a default record and returns it early when the answer is not an
 * object, so callers get empty data instead of an error for such input. List readers check that
 * the named field exists and is an array before walking it, keeping the order of the answer.
 */
#include "tournaments/TournamentRecords.h"

#include "common/JsonValues.h"
#include "tournaments/TournamentFields.h"

namespace com::tarnwickgames::tournaments::v2 {
namespace {

using nlohmann::json;
using common::json_values::child;
using common::json_values::fraction;
using common::json_values::text;
using common::json_values::texts;
using common::json_values::whole;

}  // namespace

// A kind outside the four known ones is neither official nor user-created, so a false result here
// does not imply that isUserCreatedKind is true.
bool isOfficialKind(std::string_view kind) { return kind == kRegular || kind == kPublic; }
bool isUserCreatedKind(std::string_view kind) { return kind == kUserCreatedPrivate || kind == kUserCreatedPublic; }

Tournament Tournament::fromJson(const json& n) {
    Tournament t;
    readTournamentFields(t, n);
    return t;
}

TournamentData TournamentData::fromJson(const json& answer) {
    TournamentData data;
    if (!answer.is_object()) return data;
    const auto it = answer.find("tournaments");
    if (it == answer.end() || !it->is_array()) return data;
    for (const auto& entry : *it) {
        // Entries that are not objects are dropped, so the list can be shorter than the array
        // received.
        if (entry.is_object()) data.tournaments.push_back(Tournament::fromJson(entry));
    }
    return data;
}

TournamentJoinResponseData TournamentJoinResponseData::fromJson(const json& answer) {
    TournamentJoinResponseData data;
    if (!answer.is_object()) return data;
    const json& hud = child(answer, "HUD");
    // Filled by position in the order xp, honor, coins, crickCoins. All four are ints, so
    // reordering the struct's members without changing this line would compile and mix up the
    // balances.
    data.attributes = {whole(hud, "XP"), whole(hud, "honor"), whole(hud, "gold"), whole(hud, "playerCrickCoins")};
    data.response = text(answer, "Response");
    data.rules = texts(answer, "Message");
    return data;
}

// Reads the shared columns first, then only those of the requested board; the others keep their
// zero or empty defaults. A row that is not an object comes back with kind Overall, whatever the
// board.
TournamentLBList TournamentLBList::fromJson(const json& n, std::string_view boardType) {
    TournamentLBList row;
    if (!n.is_object()) return row;
    row.playerName = text(n, "playerName");
    row.userEmail = text(n, "userEmail");
    row.rank = whole(n, "rank");
    row.playerIcon = text(n, "icon");
    row.totalMatches = whole(n, "totalMatches");
    if (boardType == kBestBatsmen) {
        row.kind = Kind::BestBatsman;
        row.runs = whole(n, "runs");
        row.ballsFaced = whole(n, "ballsFaced");
        row.notOuts = whole(n, "notOuts");
        row.strikeRate = fraction(n, "strikeRate");
    } else if (boardType == kBestBowler) {
        row.kind = Kind::BestBowler;
        row.wicketsTaken = whole(n, "wicketsTaken");
        row.ballsBowled = whole(n, "ballsBowled");
        row.runsGiven = whole(n, "runsGiven");
        // Economy is kept as text, unlike strikeRate and netRunRate, which are read as numbers.
        row.economy = text(n, "economy");
    } else {
        row.wins = whole(n, "wins");
        row.losses = whole(n, "losses");
        row.draws = whole(n, "draws");
        row.netRunRate = fraction(n, "NR");
    }
    return row;
}

std::vector<TournamentLBList> leaderboardRows(const json& answer, std::string_view boardType) {
    std::vector<TournamentLBList> rows;
    if (!answer.is_object()) return rows;
    const auto it = answer.find("leaderboard");
    if (it == answer.end() || !it->is_array()) return rows;
    // Every entry yields a row, even one that is not an object, so the row count equals the array
    // length. The tournament list above filters such entries instead.
    for (const auto& entry : *it) rows.push_back(TournamentLBList::fromJson(entry, boardType));
    return rows;
}

CreateTournamentRewardData CreateTournamentRewardData::fromJson(const json& answer) {
    CreateTournamentRewardData data;
    if (!answer.is_object()) return data;
    if (const auto it = answer.find("tournamentRewards"); it != answer.end() && it->is_array()) {
        for (const auto& entry : *it) data.reward.push_back({text(entry, "name"), text(entry, "description")});
    }
    data.tournamentTypes = texts(answer, "tournamentTypes");
    return data;
}

// Uses ordered_json because the plain json type sorts its keys by name, which would lose the order
// of these assignments. All nine keys are written, including an empty password.
nlohmann::ordered_json CreateTournament::toJson() const {
    nlohmann::ordered_json out;
    out["name"] = name;
    out["startTime"] = startTime;
    out["endTime"] = endTime;
    out["type"] = type;
    out["password"] = password;
    out["maximumPlayers"] = maximumPlayers;
    out["fee"] = fee;
    out["rewardType"] = rewardType;
    out["isSpectator"] = isSpectator;
    return out;
}

// The fixed opening is built once and reused by later calls. With code 4821 and password "abc" it
// is followed by "4821 and use this PASSWORD to join: abc"; with an empty password only the number
// follows.
std::string invitationText(int code, const std::string& password) {
    static const std::string head =
        "Hi,\nOne of our friend\u2019s created a tournament in Stumpwell Game.Let\u2019s join and have fun by playing "
        "against our friends and enjoy beating each other in this 1 over game.You have rewards too for every victory "
        "on your opponent.\nYou can use this CODE to search the Tournament: ";
    const std::string number = std::to_string(code);
    if (!password.empty()) {
        return head + number + " and use this PASSWORD to join: " + password +
               " \n\nIf you have not installed Stumpwell, install using this link:\n ";
    }
    return head + number + " \n\nIf you have not installed Stumpwell, install using this link: \n";
}

}  // namespace com::tarnwickgames::tournaments::v2
