/*
 * Keeps the indicator alive across scene loads and matches its popup to the device's reachability
 * each frame, doing nothing while no popup is assigned.
 */
#include "internethandler/NoInternetConnection.h"

#include "engine/Application.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::internethandler {

void NoInternetConnection::awake() {
    ioc::SceneView::awake();
    gameObject().keepAcrossLoads();
}

void NoInternetConnection::update() {
    engine::GameObject* popup = NoInternetPopUp.get();
    if (popup == nullptr) return;
    const bool offline =
        runtime().application().internetReachability() == engine::NetworkReachability::NotReachable;
    // Touches the object only when the state changes.
    if (popup->activeSelf() != offline) popup->setActive(offline);
}

}  // namespace com::tarnwickgames::internethandler
