#pragma once
// A container that takes a dragged card: only the player's container (isPlayerContainer) takes one,
// and only while it holds no card.

#include "engine/GameObject.h"
#include "engine/PointerHandlers.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::card {

class DropView : public ioc::SceneView, public engine::IDropHandler {
public:
    bool isPlayerContainer = false;

    // The card the container holds: its first child when active. An inactive first child (a played card
    // left behind) is destroyed and reads as none.
    engine::GameObject* item();

    void onDrop(engine::PointerEventData& event) override;
};

}  // namespace com::tarnwickgames::card
