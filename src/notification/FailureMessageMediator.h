#pragma once
// Shows the toast for every shared failure message.

#include <string>

#include "common/UIMediator.h"
#include "notification/FailureMessageView.h"

namespace com::tarnwickgames::notification {

class FailureMessageMediator : public common::UIMediatorFor<FailureMessageView> {
public:
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    // Shows `message` in the toast.
    void onFailureResponse(const std::string& message);
};

}  // namespace com::tarnwickgames::notification
