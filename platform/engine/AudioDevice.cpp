#include "engine/AudioDevice.h"

namespace engine {

int AudioDevice::startsOf(const std::string& clip) const {
    int n = 0;
    for (auto& r : history_) {
        if (r.clip == clip && (r.action == Record::Action::Play || r.action == Record::Action::OneShot)) ++n;
    }
    return n;
}

}  // namespace engine
