#pragma once
// Plays the game's named sounds ("ButtonClick", "Mainmenu", "Gameplay", "MatchWin", "MatchLost",
// "CardClash", "Wicket", "Four", "Six", "Countdown", "MatchDraw"), one audio source per entry of
// the sound table, at the player's volumes (float preferences "SFX_volume" and "Music_volume",
// 0 to 1, absent reads 0), silenced while the device has no network.
//
//   if (auto* audio = AudioManager::instance()) audio->Play("ButtonClick");
//   AudioManager::PlaySound("ButtonClick");   // the same; nothing when there is no manager
//
// Make it with GameObject::create("AudioManager").addComponent<AudioManager>(): at wake it takes
// `audioAsset` when set (set it before the object wakes, e.g. inside an engine::DeferredWake scope),
// else the shipped table AudioAssetManager::DefaultPath, and keeps its object across scene loads.
// A name not in the table is ignored everywhere. Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/AudioAssetManager.h"
#include "common/GenericSingleton.h"

namespace engine {
class Preferences;
}

namespace com::tarnwickgames::common {

class AudioManager : public GenericSingleton<AudioManager> {
public:
    AudioManager() = default;
    // Its sources belong to its own object: a copy would share them.
    AudioManager(const AudioManager&) = delete;

    static constexpr std::string_view SfxVolumeKey = "SFX_volume";
    static constexpr std::string_view MusicVolumeKey = "Music_volume";

    // The first manager that woke and still exists, or nullptr.
    static AudioManager* instance();
    // instance()->Play(name) when there is a manager.
    static void PlaySound(std::string_view name);
    // Writes both volume preferences as 1 where absent (a first sign-in calls it).
    static void EnsureDefaultVolumes(engine::Preferences& preferences);

    // The sound table; read at wake.
    std::optional<AudioAssetManager> audioAsset;

    // Volume from its setting (effects "SFX_volume", music "Music_volume", neither: unchanged), then plays from the start.
    void Play(std::string_view name);
    // Volume 0, then pause.
    void Pause(std::string_view name);
    // Volume from its setting as in Play, then resume.
    void UnPause(std::string_view name);
    // Plays the clip once over whatever its source plays, scaled by the entry's volume.
    void PlayOneShot(std::string_view name);
    // Sets the source's play-on-awake flag.
    void PlayOnAwake(std::string_view name);
    // Every music source gets "Music_volume".
    void OnMusic();
    // Every effect source gets "SFX_volume".
    void OnSFX();
    // Every source gets volume 0.
    void OnMute();

    // The entry of `name`, or nullptr.
    const Sound* find(std::string_view name) const;
    // The entry looked up last, or nullptr.
    const Sound* sound() const { return sound_; }
    const std::map<std::string, Sound, std::less<>>& soundsArray() const { return soundsArray_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    Sound* lookup(std::string_view name);
    float musicVolume() const;
    float sfxVolume() const;
    // Applies the setting of the entry's kind; an entry of neither kind keeps its volume.
    void applySetting(Sound& entry) const;

    std::map<std::string, Sound, std::less<>> soundsArray_;
    Sound* sound_ = nullptr;
    bool internet = false;
    bool nointernet = false;
    inline static engine::Ref<AudioManager> first_;
};

}  // namespace com::tarnwickgames::common
