#pragma once
// Stand-in of the platform's task control (move the application's task to the background).

namespace device {

class TaskControl {
public:
    // What the platform's move-task-to-back call does; headless, it is counted.
    void moveToBack();

    // How many times the task was moved to the background.
    int movedToBackCount() const;

private:
    int movedToBack_ = 0;
};

}  // namespace device
