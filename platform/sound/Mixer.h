#pragma once
// Plays what the engine's audio sources ask for through SDL2_mixer: each source's clip on a
// channel of its own (one-shots on any free channel), at the source's volume, looping when the
// source loops. Pitch is not applied (the mixer has no resampling per channel).
//
//   sound::Mixer::attach(runtime);   // at start; without a device the game stays silent
//
// The device is the SDL audio driver's default ($SDL_AUDIODRIVER chooses one; "dummy" plays
// into nothing, for tests). Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/AudioDevice.h"

struct Mix_Chunk;

namespace engine {
class Runtime;
}

namespace sound {

class Mixer : public engine::AudioDevice::Output {
public:
    // Opens the audio device; without one, logs why (once) and gives nullptr.
    static std::unique_ptr<Mixer> open();
    // Opens the device and plugs it into the runtime's audio device; false (silent) without one.
    static bool attach(engine::Runtime& runtime);

    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void submit(const engine::AudioDevice::Record& request, const engine::AudioClip* clip) override;
    void setVolume(int sourceId, float volume) override;
    void release(int sourceId) override;

    // What a source's own clip is doing on the mixer, read back from it.
    struct Channel {
        int index = -1;
        int volume = 0;  // 0 to MIX_MAX_VOLUME (128)
        bool playing = false;
        bool paused = false;
    };
    // The channel playing a source's clip, while it has one.
    std::optional<Channel> channelOf(int sourceId) const;
    // The mixer's scale for a volume of 0 to 1.
    static int mixerVolume(float volume);

private:
    Mixer() = default;
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    // The clip's samples, loaded once; nullptr (logged once per file) when they cannot be read.
    Mix_Chunk* chunk(const engine::AudioClip& clip);
    // The channel a source still owns, or -1.
    int ownedChannel(int sourceId) const;
    void startOn(int sourceId, Mix_Chunk* chunk, float volume, bool loop);

    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>, std::less<>> chunks_;
    std::set<std::string, std::less<>> unreadable_;
    std::map<int, int> channelOfSource_;  // source id -> channel
    std::map<int, int> ownerOfChannel_;   // channel -> source id (0: a one-shot)
};

}  // namespace sound
