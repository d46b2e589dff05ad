#pragma once
// The signals of the earlier friend-request module; namesakes of some live ones, but types of
// their own. Nothing in the client raises the request signals or hears the answers.

#include <string>

#include "backend/Document.h"
#include "common/ServiceResponse.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::friendRequest::v2 {

struct SendChallengeAcceptSignal : ioc::Signal<std::string> {};           // friend id
struct SendChallengeRejectedSignal : ioc::Signal<std::string> {};         // friend id
struct SendFrienRequestAcceptfromFRSignal : ioc::Signal<std::string> {};  // player name
struct SendFrienRequestRejectfromFRSignal : ioc::Signal<std::string> {};  // player name
struct GetChallengeAcceptResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct GetChallengeRejectResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct GetFriendRequestResponseFRSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};

}  // namespace com::tarnwickgames::friendRequest::v2
