#pragma once
// The always-on offline indicator: its popup object shows in every frame the device is offline.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::internethandler {

class NoInternetConnection : public ioc::SceneView {
public:
    NoInternetConnection() = default;
    // Built by code once; never copied from a template.
    NoInternetConnection(const NoInternetConnection&) = delete;

    engine::Ref<engine::GameObject> NoInternetPopUp;

protected:
    void awake() override;
    void update() override;
};

}  // namespace com::tarnwickgames::internethandler
