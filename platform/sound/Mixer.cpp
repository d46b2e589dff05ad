#include "sound/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "log/Log.h"

namespace sound {
namespace {

// Enough for the music, a few effects and the one-shots that overlap in a busy over.
constexpr int kChannels = 16;

// The window may have gone first: the last part of SDL to go shuts it down whole.
void quitWhenUnused() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logging::warn(std::string("sound: no audio device (") + SDL_GetError() + "); the game plays silently");
        quitWhenUnused();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logging::warn(std::string("sound: the audio device did not open (") + Mix_GetError() +
                      "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        quitWhenUnused();
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer());
}

bool Mixer::attach(engine::Runtime& runtime) {
    auto mixer = open();
    if (!mixer) return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    logging::info(std::string("sound: playing through the ") + (driver ? driver : "default") + " audio driver");
    runtime.audio().setOutput(std::move(mixer));
    return true;
}

Mixer::~Mixer() {
    // Nothing may still read a chunk when it is freed.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    quitWhenUnused();
}

int Mixer::mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* Mixer::chunk(const engine::AudioClip& clip) {
    // A clip without data was reported when it was loaded; it stays silent here.
    if (!clip.hasData || clip.file.empty()) return nullptr;
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
    if (unreadable_.contains(file)) return nullptr;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (!loaded) {
        logging::warn("sound: cannot read the clip " + clip.path + " (" + Mix_GetError() + "); it stays silent");
        unreadable_.insert(file);
        return nullptr;
    }
    chunks_.emplace(file, std::unique_ptr<Mix_Chunk, FreeChunk>(loaded));
    return loaded;
}

int Mixer::ownedChannel(int sourceId) const {
    const auto it = channelOfSource_.find(sourceId);
    if (it == channelOfSource_.end()) return -1;
    const auto owner = ownerOfChannel_.find(it->second);
    return owner != ownerOfChannel_.end() && owner->second == sourceId ? it->second : -1;
}

void Mixer::startOn(int sourceId, Mix_Chunk* samples, float volume, bool loop) {
    // A channel neither sounding nor paused; its volume is set before it starts, so nothing is
    // heard at the previous clip's volume.
    int channel = -1;
    for (int i = 0; i < kChannels && channel < 0; ++i) {
        if (Mix_Playing(i) == 0 && Mix_Paused(i) == 0) channel = i;
    }
    if (channel < 0) return;  // every channel busy: this sound is dropped, as a full mixer does
    if (const auto previous = ownerOfChannel_.find(channel); previous != ownerOfChannel_.end()) {
        channelOfSource_.erase(previous->second);
    }
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, samples, loop ? -1 : 0) < 0) {
        ownerOfChannel_.erase(channel);
        return;
    }
    ownerOfChannel_[channel] = sourceId;
    if (sourceId != 0) channelOfSource_[sourceId] = channel;
}

void Mixer::submit(const engine::AudioDevice::Record& request, const engine::AudioClip* clip) {
    using Action = engine::AudioDevice::Record::Action;
    const int own = ownedChannel(request.sourceId);
    switch (request.action) {
        case Action::Play:
            release(request.sourceId);
            if (Mix_Chunk* samples = clip ? chunk(*clip) : nullptr) {
                startOn(request.sourceId, samples, request.volume, request.loop);
            }
            break;
        case Action::OneShot:
            if (Mix_Chunk* samples = clip ? chunk(*clip) : nullptr) startOn(0, samples, request.volume, false);
            break;
        case Action::Stop:
        case Action::Ended:  // the engine's clock decides when a clip is over
            release(request.sourceId);
            break;
        case Action::Pause:
            if (own >= 0) Mix_Pause(own);
            break;
        case Action::Resume:
            if (own >= 0) Mix_Resume(own);
            break;
    }
}

void Mixer::setVolume(int sourceId, float volume) {
    if (const int own = ownedChannel(sourceId); own >= 0) Mix_Volume(own, mixerVolume(volume));
}

void Mixer::release(int sourceId) {
    const int own = ownedChannel(sourceId);
    channelOfSource_.erase(sourceId);
    if (own < 0) return;
    Mix_HaltChannel(own);
    ownerOfChannel_.erase(own);
}

std::optional<Mixer::Channel> Mixer::channelOf(int sourceId) const {
    const int own = ownedChannel(sourceId);
    if (own < 0) return std::nullopt;
    return Channel{own, Mix_Volume(own, -1), Mix_Playing(own) != 0, Mix_Paused(own) != 0};
}

}  // namespace sound
