#pragma once
// Tells the player, in the failure banner, when the backend cannot store their progress (a full
// disk): once per episode, not at every refused request. The episode ends at the first answer that
// shows storing works again, so a later one is told again.

#include <memory>

#include "backend/ListenerList.h"

namespace backend {
class Client;
}
namespace com::tarnwickgames::notification {
struct SendFailureMessageSignal;
}

namespace com::tarnwickgames::main {

class ProgressSaveNotice {
public:
    static constexpr const char* message =
        "Your progress cannot be saved: the device is out of space. Free some space to go on.";

    ProgressSaveNotice(backend::Client& client, std::shared_ptr<notification::SendFailureMessageSignal> banner);

private:
    std::shared_ptr<notification::SendFailureMessageSignal> banner_;
    backend::ListenerList<bool>::Membership membership_;
};

}  // namespace com::tarnwickgames::main
