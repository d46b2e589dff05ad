#pragma once
// The listener lists of pushed messages, one per kind. The process-wide set (`shared()`) is what the
// client delivers to by default: a component joins the list it wants when it registers and keeps the
// membership until it is removed.
//
//   auto m = backend::PushListeners::shared().scriptMessage.join([](const backend::PushMessage& p) { ... });

#include "backend/ListenerList.h"
#include "backend/PushMessage.h"

namespace backend {

struct PushListeners {
    using List = ListenerList<const PushMessage&>;

    List scriptMessage;
    List challengeStarted;
    List challengeTurnTaken;
    List challengeWon;
    List challengeLost;
    List challengeDrawn;
    List challengeIssued;
    List matchFound;
    List matchNotFound;
    List achievementEarned;

    // The list that hears pushes of `kind`.
    List& list(PushKind kind);
    // Delivers `message` to the list of its kind.
    void deliver(const PushMessage& message);

    // The process-wide lists.
    static PushListeners& shared();
};

}  // namespace backend
