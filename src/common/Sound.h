#pragma once
// One entry of the sound table: a named clip and how its audio source plays it.

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::common {

// How a 3D sound fades with distance; carried, not applied (every sound is 2D here).
enum class VolumeRollOff { Logarithmic = 0, Linear = 1, Custom = 2 };

struct Sound {
    std::string audioName;                         // the name callers use; unique in the table
    std::shared_ptr<engine::AudioClip> audioClip;  // the sound data
    engine::Ref<engine::AudioSource> audioSource;  // made when the manager wakes
    bool issfx = false;                            // an effect: volume from "SFX_volume"
    bool ismusic = false;                          // music: volume from "Music_volume"
    bool loop = false;
    bool playOnAwake = false;  // carried, not applied
    float volume = 0.f;        // volume scale of PlayOneShot
    float pitch = 0.f;
    float priority = 0.f;      // carried, not applied
    float dopplerLevel = 0.f;  // carried, not applied
    float spread = 0.f;        // carried, not applied
    float minDistance = 1.f;   // carried, not applied
    float maxDistance = 500.f; // carried, not applied
    VolumeRollOff RollOff = VolumeRollOff::Logarithmic;
};

}  // namespace com::tarnwickgames::common
