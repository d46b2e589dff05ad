#pragma once
// The earlier module's four answer commands (one family): each listens to the service's one
// response signal, sends its answer and takes the first outcome published as its own.

#include <memory>
#include <string>
#include <type_traits>

#include "common/SessionExpiry.h"
#include "friendRequest/v2/FriendRequestSignals.h"
#include "friendRequest/v2/IFriendRequestService.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::friendRequest::v2 {

// Operation is the service operation; Published the success signal (void: none).
template <class S, bool (IFriendRequestService::*Operation)(const std::string&), class Published>
class FriendAnswerCommand : public ioc::Command<S> {
public:
    void inject(ioc::Injector& in) override {
        service = in.get<IFriendRequestService>();
        uICanvasTypeSignal = in.tryGet<mainmenu::v2::UICanvasTypeSignal>();
        if constexpr (!std::is_void_v<Published>) published = in.get<Published>();
    }
    void execute(std::string value) override {
        this->retain();
        this->listen(service->ServiceResponseSignal(), [this](const common::ServiceResponse& r, const backend::Document& d) {
            OneServiceResponse(r, d);
        });
        ((*service).*Operation)(value);
    }
    // An expired session opens its panel; a success publishes; either way the command ends.
    void OneServiceResponse(const common::ServiceResponse& response, const backend::Document& data) {
        if (response.serviceResponse == common::EnumServiceResponse::FAILURE && uICanvasTypeSignal) {
            common::checkSessionExpiry(data, *uICanvasTypeSignal);
        } else if (response.serviceResponse == common::EnumServiceResponse::SUCCESS) {
            if constexpr (!std::is_void_v<Published>) published->dispatch(response, data);
        }
        this->release();
    }

private:
    std::shared_ptr<IFriendRequestService> service;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<std::conditional_t<std::is_void_v<Published>, int, Published>> published;
};

using ChallengeAccptCommand =
    FriendAnswerCommand<SendChallengeAcceptSignal, &IFriendRequestService::ChallengeAccepted, GetChallengeAcceptResponseSignal>;
using ChallengeRejectCommand =
    FriendAnswerCommand<SendChallengeRejectedSignal, &IFriendRequestService::ChallengeRejected, GetChallengeRejectResponseSignal>;
using FriendAcceptCommandFR = FriendAnswerCommand<SendFrienRequestAcceptfromFRSignal, &IFriendRequestService::SendAcceptRequest,
                                                  GetFriendRequestResponseFRSignal>;
using FriendRejectCommandFR =
    FriendAnswerCommand<SendFrienRequestRejectfromFRSignal, &IFriendRequestService::SendRejectRequest, void>;

}  // namespace com::tarnwickgames::friendRequest::v2
