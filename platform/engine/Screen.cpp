/*
 * Stores the screen size, raising anything below one pixel to 1, and refreshes canvas layouts if a
 * Runtime exists.
 */
#include "engine/Screen.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

void Screen::setSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    if (!Runtime::currentOrNull()) return;
    for (Canvas* canvas : GameObject::findObjectsOfType<Canvas>(true)) canvas->refreshLayout();
}

}  // namespace engine
