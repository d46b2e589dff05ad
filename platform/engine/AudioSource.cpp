/*
 * Keeps one source's playback as two flags and a position in seconds, and reports its requests to
 * the runtime's audio device. play() starts at zero, update() advances the position and ends or
 * wraps the clip, and a pause leaves playing_ set, so resuming only clears paused_.
 */
#include "engine/AudioSource.h"

#include "engine/Runtime.h"

namespace engine {

void AudioSource::record(AudioDevice::Record::Action action, const AudioClip* clip, float volume) {
    runtime().audio().record(AudioDevice::Record{action, clip ? clip->name : std::string(), volume, pitch_, loop_,
                                                 instanceId(), runtime().time().frameCount()},
                             clip);
}

void AudioSource::setVolume(float v) {
    const float clamped = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
    if (clamped == volume_) return;
    volume_ = clamped;
    // A stopped source sends nothing, since its next play request carries the volume.
    if (playing_ || paused_) runtime().audio().volumeChanged(instanceId(), volume_);
}

void AudioSource::play() {
    position_ = 0.f;
    paused_ = false;
    // Without a clip the request is still recorded, under an empty name, but nothing counts as
    // playing.
    playing_ = clip_ != nullptr;
    record(AudioDevice::Record::Action::Play, clip_.get(), volume_);
}

void AudioSource::stop() {
    if (!playing_ && !paused_) return;
    playing_ = false;
    paused_ = false;
    position_ = 0.f;
    record(AudioDevice::Record::Action::Stop, clip_.get(), volume_);
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    record(AudioDevice::Record::Action::Pause, clip_.get(), volume_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    record(AudioDevice::Record::Action::Resume, clip_.get(), volume_);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    // A volume of 0.5 with a scale of 0.5 goes out as 0.25; the main clip's state is untouched.
    record(AudioDevice::Record::Action::OneShot, clip.get(), volume_ * volumeScale);
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    if (playing_ || paused_) {
        playing_ = false;
        paused_ = false;
        position_ = 0.f;
        runtime().audio().released(instanceId());
    }
}

void AudioSource::update() {
    // A clip of unknown length (0) never ends by itself; it waits for stop() or disabling.
    if (!playing_ || paused_ || !clip_ || clip_->length <= 0.f) return;
    position_ += runtime().time().unscaledDeltaTime() * (pitch_ > 0.f ? pitch_ : -pitch_);
    if (position_ < clip_->length) return;
    // Subtracting whole lengths keeps the overshoot: 2.5 seconds into a 1 second clip becomes 0.5.
    if (loop_) {
        while (position_ >= clip_->length) position_ -= clip_->length;
        return;
    }
    playing_ = false;
    position_ = 0.f;
    record(AudioDevice::Record::Action::Ended, clip_.get(), volume_);
}

}  // namespace engine
