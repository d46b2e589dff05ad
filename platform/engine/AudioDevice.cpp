#include "engine/AudioDevice.h"

#include <utility>

namespace engine {

void AudioDevice::clear() {
    history_.clear();
    starts_.clear();
}

void AudioDevice::record(Record r, const AudioClip* clip) {
    if (output_) output_->submit(r, clip);
    if (r.action == Record::Action::Play || r.action == Record::Action::OneShot) ++starts_[r.clip];
    // A front erase moves at most historyLimit records: cheap, and history() stays a plain vector.
    if (history_.size() >= historyLimit) history_.erase(history_.begin());
    history_.push_back(std::move(r));
}

void AudioDevice::volumeChanged(int sourceId, float volume) {
    if (output_) output_->setVolume(sourceId, volume);
}

void AudioDevice::released(int sourceId) {
    if (output_) output_->release(sourceId);
}

int AudioDevice::startsOf(const std::string& clip) const {
    const auto it = starts_.find(clip);
    return it != starts_.end() ? it->second : 0;
}

}  // namespace engine
