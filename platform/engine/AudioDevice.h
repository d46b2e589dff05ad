#pragma once
// The headless sound output: records what every audio source is asked to play, so tests
// (and a later mixer) can see it. Only the most recent requests are kept, so a long run's
// memory stays flat; the start counts per clip cover the whole run.

#include <cstddef>
#include <map>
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

    // How many requests history() keeps; older ones are dropped first.
    static constexpr std::size_t historyLimit = 256;

    // The most recent requests (at most historyLimit), oldest first.
    const std::vector<Record>& history() const { return history_; }
    // Forgets the history and the start counts.
    void clear();
    void record(Record r);
    // How many times a clip was started (plays and one-shots) since the start or the last clear().
    int startsOf(const std::string& clip) const;

private:
    std::vector<Record> history_;
    std::map<std::string, int, std::less<>> starts_;
};

}  // namespace engine
