#pragma once
// Friends and friendly challenges of the embedded backend, kept in state "friends" by player id:
// {"friends": [ids], "pending": [ids who invited this player], "sent": [ids this player invited],
//  "challenges": [ids who challenged this player, unanswered]}. Ids are player ids or the ids of the
// resident players (ResidentBots.h); players are named on the wire by their e-mail ids.
//
// Events (signed-in players; every action but the list is refused to guests with
// {"Response": "failure", "Message"}; other refusals are {"Response": "failure", "Message"} too,
// while a malformed or unknown name is refused with error data naming the attribute):
//   "GetFriendsData"         -> {"friendsList": [{"userName", "displayName", "isOnline", "index" (1, 2, ...)}],
//                                "pendingRequest": [{"userName", "displayName", "isOnline"}]}
//   "InviteFriend"           friendName -> request sent (the other hears "FriendRequest"), or both made
//                            friends when the other had invited the caller
//   "AcceptFriendRequest"    friendName -> friends (the inviter hears "AcceptFriendRequest")
//   "RejectFriendRequest"    playerName -> request dropped (the inviter hears "RejectFriendRequest")
//   "RemoveFriend"           friendName -> no longer friends, either way
//   "ChallengeFriend"        friendName -> the friend, signed in or resident, hears "ChallengeFriend"
//   "AcceptChallengeRequest" friendId (the challenger) -> a friendly match is arranged
//                            (FriendlyMatches.h) and both hear "ChallengeAccepted"
//   "RejectChallengeRequest" friendId -> the challenger hears "ChallengeRejected"
// Social pushes are script messages with the extension code "JobSelectionMessage" and data
//   {"FriendRequest": true, "playerName", "Message"}, {"AcceptFriendRequest": true, "Message"},
//   {"RejectFriendRequest": true, "Message"}, {"ChallengeFriend": true, "friendId", "Message"},
//   {"ChallengeAccepted": true, "Message"}, {"ChallengeRejected": true, "Message"}.
// Presence: when a player signs in or out, each friend gets the script message (extension code
// "FriendStatusMessage") {"FriendStatus": true, "isOnline", "userName"}; the players' records keep
// "friendsList" [{"userName", "isOnline"}] for the player record's answer. Residents are always
// online and accept a request or a challenge after a short seeded delay. A new friendship is posted
// on the game wall.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/ResidentBots.h"

namespace localbackend {

class LocalBackend;

// How often presence is looked at, in backend seconds.
inline constexpr double presenceCheckSeconds = 1.0;

// The ids of the friends of `playerId`.
std::vector<std::string> friendIdsOf(LocalBackend& backend, const std::string& playerId);

// Registers the friend events and starts the presence watch and the residents' answers.
void registerFriendHandlers(LocalBackend& backend, ResidentRules rules = {});

}  // namespace localbackend
