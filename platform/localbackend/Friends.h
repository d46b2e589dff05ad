#pragma once
// Friends of the embedded backend, kept in state "friends" by player id: {"friends": [player ids],
// "pending": [player ids who invited this player], "sent": [player ids this player invited]}.
//
// Events (signed-in players):
//   "GetFriendsData"  -> {"friendsList": [{"userName" (e-mail id), "displayName", "isOnline", "index"}],
//                        "pendingRequest": [entries of the same shape]}
//   "InviteFriend"    friendName (the e-mail id of the player to invite) ->
//                     {"Response": "success", "Message"} when the invitation was sent, or when the other
//                     player had invited the caller already (both become friends);
//                     {"Response": "failure", "Message"} for oneself, a friend already, or an invitation
//                     already pending; an unknown or empty name is refused (error "friendName").
//   Without a session the answer carries {"authentication": "NOTAUTHORIZED"} in its error data and in its
//   script data, where the match summary reads an invitation's failure.

namespace localbackend {

class LocalBackend;

// Registers "GetFriendsData" and "InviteFriend".
void registerFriendHandlers(LocalBackend& backend);

}  // namespace localbackend
