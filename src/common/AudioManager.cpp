/*
 * Plays sounds by name through one audio source per table entry, all on the manager's own object.
 * Waking fills the name map from the table, and the play and pause calls then go through one
 * lookup that turns an unknown name into no action. Volumes are read from the preferences whenever
 * they are applied, so a changed setting reaches a source at its next Play, UnPause, OnMusic or
 * OnSFX. The update step watches the network and mutes or restores the sources when its state
 * changes.
 */
#include "common/AudioManager.h"

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

AudioManager* AudioManager::instance() { return first_.get(); }

void AudioManager::PlaySound(std::string_view name) {
    if (AudioManager* manager = instance()) manager->Play(name);
}

void AudioManager::EnsureDefaultVolumes(engine::Preferences& preferences) {
    // Each key is checked on its own, so a volume the player has set to 0 stays 0 while a missing
    // one becomes 1.
    if (!preferences.hasKey(SfxVolumeKey)) preferences.setFloat(SfxVolumeKey, 1.f);
    if (!preferences.hasKey(MusicVolumeKey)) preferences.setFloat(MusicVolumeKey, 1.f);
}

void AudioManager::awake() {
    GenericSingleton<AudioManager>::awake();
    // A manager that wakes later does not replace the one already held here.
    if (!first_) first_ = engine::Ref<AudioManager>(this);
    record(*this);

    if (!audioAsset) audioAsset = AudioAssetManager::load(runtime().assets());
    // Not fatal: the map stays empty, so lookups return null and play calls do nothing.
    if (!audioAsset) logging::error("AudioManager: no sound table; every sound is silent");

    const float music = musicVolume();
    const float sfx = sfxVolume();
    if (audioAsset) {
        for (const Sound& entry : audioAsset->AudioClips) {
            if (soundsArray_.contains(entry.audioName)) {
                logging::warn("AudioManager: the sound " + entry.audioName + " repeats; the first one is kept");
                continue;
            }
            Sound sound = entry;
            auto& source = gameObject().addComponent<engine::AudioSource>();
            source.setClip(sound.audioClip);
            if (sound.ismusic) source.setVolume(music);
            // Comes after the music line so that an entry marked as both kinds gets the effects
            // volume, the same choice applySetting makes.
            if (sound.issfx) source.setVolume(sfx);
            source.setPitch(sound.pitch);
            source.setLoop(sound.loop);
            sound.audioSource = engine::Ref<engine::AudioSource>(source);
            // The key is copied from the name before the entry is moved from, because a pair
            // builds its first member first.
            soundsArray_.emplace(sound.audioName, std::move(sound));
        }
    }
    gameObject().keepAcrossLoads();
}

void AudioManager::onDestroy() {
    // Only the held manager clears the reference; another one going away leaves it in place.
    if (first_.get() == this) first_.reset();
    GenericSingleton<AudioManager>::onDestroy();
}

void AudioManager::update() {
    const bool reachable =
        runtime().application().internetReachability() != engine::NetworkReachability::NotReachable;
    if (reachable) {
        nointernet = false;
        // The two flags make each change act once. Both start false, so the first update always
        // acts: offline it mutes, further offline updates do nothing, and the first online one
        // restores the volumes.
        if (!internet) {
            internet = true;
            OnMusic();
            OnSFX();
        }
    } else {
        if (!nointernet) {
            nointernet = true;
            OnMute();
        }
        internet = false;
    }
}

Sound* AudioManager::lookup(std::string_view name) {
    auto it = soundsArray_.find(name);
    if (it == soundsArray_.end() || !it->second.audioSource) return nullptr;
    // Map nodes do not move when others are added, so the remembered pointer stays good. A failed
    // lookup leaves the previous one in place.
    sound_ = &it->second;
    return sound_;
}

const Sound* AudioManager::find(std::string_view name) const {
    auto it = soundsArray_.find(name);
    return it == soundsArray_.end() ? nullptr : &it->second;
}

float AudioManager::musicVolume() const { return runtime().preferences().getFloat(MusicVolumeKey); }
float AudioManager::sfxVolume() const { return runtime().preferences().getFloat(SfxVolumeKey); }

void AudioManager::applySetting(Sound& entry) const {
    // The source is used unchecked, so callers must pass an entry that came from lookup.
    if (entry.issfx) entry.audioSource->setVolume(sfxVolume());
    else if (entry.ismusic) entry.audioSource->setVolume(musicVolume());
}

void AudioManager::Play(std::string_view name) {
    Sound* entry = lookup(name);
    if (!entry) return;
    applySetting(*entry);
    entry->audioSource->play();
}

void AudioManager::Pause(std::string_view name) {
    Sound* entry = lookup(name);
    if (!entry) return;
    entry->audioSource->setVolume(0.f);
    entry->audioSource->pause();
}

void AudioManager::UnPause(std::string_view name) {
    Sound* entry = lookup(name);
    if (!entry) return;
    applySetting(*entry);
    entry->audioSource->unPause();
}

void AudioManager::PlayOneShot(std::string_view name) {
    Sound* entry = lookup(name);
    if (!entry) return;
    // The preference volumes are not applied here, and an entry whose table row gave no volume
    // scales its clip by 0.
    entry->audioSource->playOneShot(entry->audioClip, entry->volume);
}

void AudioManager::PlayOnAwake(std::string_view name) {
    Sound* entry = lookup(name);
    if (!entry) return;
    entry->audioSource->setPlayOnAwake(true);
}

void AudioManager::OnMusic() {
    const float volume = musicVolume();
    for (auto& [name, entry] : soundsArray_) {
        if (entry.ismusic && entry.audioSource) entry.audioSource->setVolume(volume);
    }
}

void AudioManager::OnSFX() {
    const float volume = sfxVolume();
    for (auto& [name, entry] : soundsArray_) {
        if (entry.issfx && entry.audioSource) entry.audioSource->setVolume(volume);
    }
}

void AudioManager::OnMute() {
    for (auto& [name, entry] : soundsArray_) {
        if (entry.audioSource) entry.audioSource->setVolume(0.f);
    }
}

}  // namespace com::tarnwickgames::common
