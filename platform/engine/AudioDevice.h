#pragma once
// The headless sound output: records what every audio source is asked to play, so tests
// (and a later mixer) can see it.

#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    // One request made of an audio source.
    struct Record {
        enum class Action { Play, Stop, Pause, Resume, OneShot, Ended };
        Action action;
        std::string clip;  // clip name, empty without a clip
        float volume = 0.f;
        float pitch = 1.f;
        bool loop = false;
        int sourceId = 0;
        long long frame = 0;
    };

    const std::vector<Record>& history() const { return history_; }
    void clear() { history_.clear(); }
    void record(Record r) { history_.push_back(std::move(r)); }
    // How many times a clip was started (plays and one-shots).
    int startsOf(const std::string& clip) const;

private:
    std::vector<Record> history_;
};

}  // namespace engine
