/*
 * Lets the base end-of-drag handling run only for objects not set to double click.
 */
#include "game/v2/CustomDragModule.h"

namespace com::tarnwickgames::game::v2 {

void CustomDragModule::onEndDrag(engine::PointerEventData& event) {
    if (!doubleClick) StandaloneDrag::StandaloneDragModule::onEndDrag(event);
}

}  // namespace com::tarnwickgames::game::v2
