#pragma once
// The sound output: records what every audio source is asked to play, so tests can see it,
// and hands each request to the output plugged in (a mixer of a layer above; none keeps the
// engine headless). Only the most recent requests are kept, so a long run's memory stays flat;
// the start counts per clip cover the whole run.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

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

    // What makes the sound. Every call comes on the main thread.
    class Output {
    public:
        virtual ~Output() = default;
        // A request as recorded, with the clip it concerns (nullptr when the source has none).
        virtual void submit(const Record& request, const AudioClip* clip) = 0;
        // A playing or paused source's volume changed (0 to 1).
        virtual void setVolume(int sourceId, float volume) = 0;
        // A source stopped without a request of its own (disabled or destroyed).
        virtual void release(int sourceId) = 0;
    };

    // How many requests history() keeps; older ones are dropped first.
    static constexpr std::size_t historyLimit = 256;

    // The most recent requests (at most historyLimit), oldest first.
    const std::vector<Record>& history() const { return history_; }
    // Forgets the history and the start counts.
    void clear();
    void record(Record r, const AudioClip* clip = nullptr);
    void volumeChanged(int sourceId, float volume);
    void released(int sourceId);
    // Plugs in the output (none: recording only).
    void setOutput(std::unique_ptr<Output> output) { output_ = std::move(output); }
    Output* output() const { return output_.get(); }
    // How many times a clip was started (plays and one-shots) since the start or the last clear().
    int startsOf(const std::string& clip) const;

private:
    std::vector<Record> history_;
    std::map<std::string, int, std::less<>> starts_;
    std::unique_ptr<Output> output_;
};

}  // namespace engine
