#pragma once
// A small player of the audio source on its own object (taken when it wakes).

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::common {

class AudioManager1 : public engine::Behaviour {
public:
    // Plays the source; nothing when the object has none.
    void Play();

protected:
    void awake() override;

private:
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace com::tarnwickgames::common
