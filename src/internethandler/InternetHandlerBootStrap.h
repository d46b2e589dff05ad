#pragma once
// The connectivity module's bootstrap, and the functions that build its objects.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::internethandler {

class InternetHandlerBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap, the poller
// "InternetHandlerView" and the canvas "InternetErrorCanvas" with the hidden popup
// "InternetErrorPopup" (text "ErrorText", "RetryButton", "CloseButton"). After the root module.
engine::GameObject& buildInternetHandlerModule(engine::GameObject* parent = nullptr);

// Builds the always-on offline indicator "NoInternetConnection" (kept across scene loads, so
// give it no parent of another module) with its popup object "NoInternetPopUp".
engine::GameObject& buildNoInternetConnection(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::internethandler
