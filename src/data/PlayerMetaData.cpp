/*
 * Decodes the player's metadata in one reader chain over a single JSON object, including a nested
 * friends list and a nested tournament record, and hands the result out only if the whole chain
 * succeeded.
 */
#include "data/PlayerMetaData.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<PlayerMetaData> PlayerMetaData::fromJson(const backend::JsonValue& j, std::string* error) {
    PlayerMetaData m;
    FieldReader r(j);
    // Only playerId is required. Some wire names differ from the fields they fill, for example
    // phoneNumber goes to mobileNumber and hintTokens to availableHintCount, so renaming a field
    // must leave its string alone.
    r.optional("deviceId", m.deviceId)
        .optional("referralCodeUsed", m.referalCodeUsed)
        .optional("icon", m.icon)
        .optional("userName", m.userName)
        .required("playerId", m.playerId)
        .optional("email", m.email)
        .optional("activeDeck", m.activeDeck)
        .optional("displayName", m.displayName)
        .optional("honor", m.honor)
        .optional("coins", m.coins)
        .optional("playerCrickCoins", m.cricketCoins)
        .optional("xpRank", m.xpRank)
        .optional("playerLevel", m.playerLevel)
        .optional("gameCoins", m.gameCoins)
        .optional("level", m.level)
        .optional("xp", m.xp)
        .optional("matchesPlayed", m.matchesPlayed)
        .optional("bowlingStyle", m.bowlingStyle)
        .optional("battingStyle", m.battingStyle)
        .optional("emailId", m.emailId)
        .optional("phoneNumber", m.mobileNumber)
        .optional("type", m.type)
        .optional("referralCode", m.referralCode)
        .optional("maskPlayerPlayingType", m.maskPlayerPlayingType)
        .optional("maskPlayerPlayingStyle", m.maskPlayerPlayingStyle)
        .optional("playerType", m.playerType)
        .optional("hintTokens", m.availableHintCount)
        .optionalList("friendsList", m.friendsList, FriendsList::fromJson)
        .optionalRecord("createTournamentInfo", m.createtournamentInfo, CreateTournamentInfo::fromJson);
    // Checked before the return, so a half-filled record never reaches the caller.
    if (!r.ok()) return FieldReader::report("playerInfo", r.error(), error);
    return m;
}

}  // namespace com::tarnwickgames::data
