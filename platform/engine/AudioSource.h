#pragma once
// Plays one clip at a time (plus one-shots on top), with volume, pitch and loop. Headless, a
// clip of known length ends after length / pitch seconds of unscaled time unless it loops;
// every request is recorded in the runtime's AudioDevice, which hands it to its output.

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1; a clip already playing (or paused) changes volume at once.
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Plays when enabled; false by default.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool v) { playOnAwake_ = v; }

    // Plays the clip from the start.
    void play();
    void stop();
    void pause();
    // Resumes a paused clip where it was.
    void unPause();
    // Plays `clip` once over whatever this source plays, at volume * volumeScale.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the current clip.
    float time() const { return position_; }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void record(AudioDevice::Record::Action action, const AudioClip* clip, float volume);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.f;
};

}  // namespace engine
