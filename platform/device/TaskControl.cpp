/*
 * Counts every request in one integer and reports the total.
 */
#include "device/TaskControl.h"

namespace device {

void TaskControl::moveToBack() { ++movedToBack_; }

int TaskControl::movedToBackCount() const { return movedToBack_; }

}  // namespace device
