/*
 * Gives each message its own struct type, because the injector binds and finds signals by type and
 * several payloads are identical.
 */
#pragma once
// The signals of the first friends module. Its context binds them; nothing raises or hears them.

#include <string>

#include "backend/Document.h"
#include "common/ServiceResponse.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::friendchallenge {

// The five requests share one payload, a single string; as plain aliases they would all be one
// type and so one binding.
struct SendFriendChallengeSignal : ioc::Signal<std::string> {};
struct SendFriendRemoveSignal : ioc::Signal<std::string> {};
struct SendAcceptRequestSignal : ioc::Signal<std::string> {};
struct SendRejectRequestSignal : ioc::Signal<std::string> {};
struct SendInviteFriendSignal : ioc::Signal<std::string> {};
// Listeners need a third parameter here, a string that the other answers do not carry.
struct GetFriendAddResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document, std::string> {};
struct GetFriendRequestResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct FriendRequestRemoveResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct FriendRequestRejectResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct FriendRequestAcceptResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct GetLogOutFriendChallengeSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::friendchallenge
