/*
 * Looks up its object's audio source once, at wake, so Play does nothing before that or when no
 * source was found.
 */
#include "common/AudioManager1.h"

#include "engine/GameObject.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

void AudioManager1::awake() {
    source_ = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
    if (!source_) logging::warn("AudioManager1: no audio source on " + gameObject().name());
}

void AudioManager1::Play() {
    if (auto* source = source_.get()) source->play();
}

}  // namespace com::tarnwickgames::common
