/*
 * Redirects the view's two scene object pointers through the reference map, after the base view
 * has remapped its own references.
 */
#include "main/BackendMessageListenerView.h"

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::main {

void BackendMessageListenerView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    friendRequestPoUp = m(friendRequestPoUp);
    achievementNotification = m(achievementNotification);
}

}  // namespace com::tarnwickgames::main
