/*
 * Checks AudioManager by the record the audio device keeps of its actions and by the volume and
 * state of the audio sources. A sound table, shipped or parsed in the test, gives the manager its
 * sources, and their volume comes from the SFX or the music preference, depending on the kind of
 * the entry. Going offline mutes the sources, and coming back reads the preferences again. The
 * first manager serves as the shared instance, which the static PlaySound call uses.
 */
#include "common/AudioManager.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Preferences.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::common;
using Action = engine::AudioDevice::Record::Action;

constexpr const char* SystemSounds[] = {"ButtonClick", "Mainmenu", "Gameplay", "MatchWin",  "MatchLost", "CardClash",
                                        "Wicket",      "Four",     "Six",      "Countdown", "MatchDraw"};

class AudioManagerTest : public shelltest::ShellFixture {
protected:
    // A manager over the shipped sound table (or `table` when given).
    AudioManager& make(std::optional<AudioAssetManager> table = std::nullopt) {
        // Holds back the manager's wake until the function returns, so that a given table is in
        // place first; without it addComponent would wake the manager on the shipped one.
        engine::DeferredWake hold(runtime);
        auto& manager = engine::GameObject::create("AudioManager").addComponent<AudioManager>();
        if (table) manager.audioAsset = std::move(table);
        return manager;
    }
    engine::AudioSource& source(AudioManager& m, const char* name) { return *m.find(name)->audioSource; }
    // Needs at least one recorded action, so call it after a play.
    const engine::AudioDevice::Record& last() { return runtime.audio().history().back(); }
};

TEST_F(AudioManagerTest, ShippedTableHasARealClipForEverySoundTheGameUses) {
    AudioManager& audio = make();
    ASSERT_EQ(AudioManager::instance(), &audio);
    for (const char* name : SystemSounds) {
        SCOPED_TRACE(name);
        const Sound* sound = audio.find(name);
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->audioClip);
        EXPECT_TRUE(sound->audioClip->hasData);
        EXPECT_GT(sound->audioClip->length, 0.f);
        // Exactly one of the two flags must be set, so that the sound follows one of the two
        // volume settings.
        EXPECT_TRUE(sound->issfx != sound->ismusic);
    }
    EXPECT_TRUE(audio.find("Mainmenu")->loop);
}

TEST_F(AudioManagerTest, VolumesComeFromThePreferences) {
    {
        AudioManager& silent = make();  // nothing saved yet: every sound plays at 0
        silent.Play("ButtonClick");
        EXPECT_EQ(last().volume, 0.f);
        // While this manager lives it stays the shared instance. Removing it gives the next one a
        // fresh start, and the block keeps the dead reference out of reach.
        silent.gameObject().destroyImmediate();
    }
    runtime.preferences().setFloat("SFX_volume", 0.75f);
    runtime.preferences().setFloat("Music_volume", 0.25f);
    AudioManager& audio = make();
    EXPECT_FLOAT_EQ(source(audio, "Mainmenu").volume(), 0.25f) << "set at wake";
    audio.Play("ButtonClick");
    EXPECT_EQ(last().action, Action::Play);
    EXPECT_FLOAT_EQ(last().volume, 0.75f);
    audio.Play("Gameplay");
    EXPECT_FLOAT_EQ(last().volume, 0.25f);

    runtime.preferences().setFloat("Music_volume", 0.5f);  // the settings slider, then OnMusic
    // Applies the new setting to the music sources: Gameplay goes from 0.25 to 0.5, while
    // ButtonClick keeps its 0.75.
    audio.OnMusic();
    EXPECT_FLOAT_EQ(source(audio, "Gameplay").volume(), 0.5f);
    EXPECT_FLOAT_EQ(source(audio, "ButtonClick").volume(), 0.75f);
}

TEST_F(AudioManagerTest, MutedWhileOfflineAndRestoredWhenBack) {
    runtime.preferences().setFloat("SFX_volume", 1.f);
    runtime.preferences().setFloat("Music_volume", 0.5f);
    AudioManager& audio = make();
    audio.Play("Mainmenu");
    frames(1);
    runtime.application().setInternetReachability(engine::NetworkReachability::NotReachable);
    frames(1);
    EXPECT_EQ(source(audio, "Mainmenu").volume(), 0.f);
    EXPECT_TRUE(source(audio, "Mainmenu").isPlaying()) << "muted, not stopped";
    audio.Play("ButtonClick");  // a sound played meanwhile takes its setting again
    EXPECT_FLOAT_EQ(last().volume, 1.f);
    // Changed while muted: on return Mainmenu must take 0.25 and not the 0.5 it had before, so the
    // volumes are read anew rather than restored from a copy.
    runtime.preferences().setFloat("Music_volume", 0.25f);
    frames(3);
    EXPECT_EQ(source(audio, "Mainmenu").volume(), 0.f) << "stays muted while offline";

    runtime.application().setInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    frames(1);
    EXPECT_FLOAT_EQ(source(audio, "Mainmenu").volume(), 0.25f);
    EXPECT_FLOAT_EQ(source(audio, "Wicket").volume(), 1.f);
}

TEST_F(AudioManagerTest, PauseOnMusicAndUnPause) {
    runtime.preferences().setFloat("Music_volume", 0.5f);
    AudioManager& audio = make();
    audio.Play("Mainmenu");
    // Pause both halts playback and sets the volume to 0, so two calls undo it: OnMusic brings
    // back the volume, UnPause the playback.
    audio.Pause("Mainmenu");
    EXPECT_EQ(source(audio, "Mainmenu").volume(), 0.f);
    audio.OnMusic();
    EXPECT_FLOAT_EQ(source(audio, "Mainmenu").volume(), 0.5f);
    EXPECT_FALSE(source(audio, "Mainmenu").isPlaying()) << "volume back, still paused";
    audio.UnPause("Mainmenu");
    EXPECT_TRUE(source(audio, "Mainmenu").isPlaying());
    EXPECT_EQ(last().action, Action::Resume);
}

TEST_F(AudioManagerTest, EntryOfNeitherKindKeepsItsVolumeAndUnknownNamesAreIgnored) {
    runtime.preferences().setFloat("SFX_volume", 1.f);
    auto table = AudioAssetManager::parse(
        R"({"AudioClips": [{"audioName": "Crowd", "audioClip": "Sounds/Four", "volume": 0.5, "pitch": 1},
                           {"audioName": "Bell", "audioClip": "Sounds/Six", "issfx": true, "volume": 0.5,
                            "pitch": 1.5, "loop": true}]})",
        &runtime.assets());
    ASSERT_TRUE(table);
    AudioManager& audio = make(std::move(table));
    // The SFX setting would give 1 and the table entry 0.5, so a played volume of 0.3 shows that
    // Play left the source alone.
    source(audio, "Crowd").setVolume(0.3f);
    audio.Play("Crowd");
    EXPECT_FLOAT_EQ(last().volume, 0.3f);
    EXPECT_FLOAT_EQ(source(audio, "Bell").pitch(), 1.5f);
    EXPECT_TRUE(source(audio, "Bell").loop());

    audio.PlayOneShot("Bell");
    EXPECT_EQ(last().action, Action::OneShot);
    EXPECT_FLOAT_EQ(last().volume, 0.5f) << "source volume 1 scaled by the entry's 0.5";

    const auto before = runtime.audio().history().size();
    // The braced list works because the four methods share one signature. None of them may add a
    // record for an unknown name.
    for (auto call : {&AudioManager::Play, &AudioManager::Pause, &AudioManager::UnPause, &AudioManager::PlayOneShot}) {
        (audio.*call)("NoSuchSound");
    }
    EXPECT_EQ(runtime.audio().history().size(), before);
    AudioManager::PlaySound("Bell");
    // Starts are counted by clip, so Bell appears as Six, and a one-shot counts like a play.
    EXPECT_EQ(runtime.audio().startsOf("Six"), 2) << "the one-shot and the play of Bell's clip";
}

TEST_F(AudioManagerTest, DamagedTablesAreLoggedAndNeverCrash) {
    logging::Capture capture;
    // Neither this text nor the next holds a clip to look up, so null is passed for the assets.
    EXPECT_FALSE(AudioAssetManager::parse("{not json", nullptr));
    EXPECT_FALSE(AudioAssetManager::parse(R"({"clips": []})", nullptr));
    EXPECT_TRUE(capture.contains("Sound table"));

    auto table = AudioAssetManager::parse(
        R"({"AudioClips": [{"audioName": "A"}, {"audioName": "A"}, {"volume": 1}, 7,
                           {"audioName": "B", "pitch": "high", "audioClip": "../../etc/passwd"}]})",
        &runtime.assets());
    ASSERT_TRUE(table);
    // Of the five entries the repeated A, the one without a name and the bare 7 are dropped. B
    // stays although two of its fields are unusable: its pitch falls to 0 and it gets no clip,
    // since the path climbs upwards.
    ASSERT_EQ(table->AudioClips.size(), 2u);
    EXPECT_EQ(table->AudioClips[1].audioName, "B");
    EXPECT_EQ(table->AudioClips[1].pitch, 0.f);
    EXPECT_FALSE(table->AudioClips[1].audioClip);
    EXPECT_TRUE(capture.mentions("repeats"));
    EXPECT_TRUE(capture.mentions("unsafe clip path"));
}

TEST_F(AudioManagerTest, FirstManagerStaysTheInstanceAndDefaultVolumesFillOnlyAbsentKeys) {
    AudioManager& first = make();
    make();
    EXPECT_EQ(AudioManager::instance(), &first);
    first.gameObject().destroyImmediate();
    // The second manager made above does not take over, so there is no instance.
    EXPECT_EQ(AudioManager::instance(), nullptr);
    AudioManager::PlaySound("ButtonClick");  // no manager: nothing

    runtime.preferences().setFloat("Music_volume", 0.2f);
    // Music_volume has a value and keeps 0.2; SFX_volume is absent and is filled with 1.
    AudioManager::EnsureDefaultVolumes(runtime.preferences());
    EXPECT_FLOAT_EQ(runtime.preferences().getFloat("Music_volume"), 0.2f);
    EXPECT_FLOAT_EQ(runtime.preferences().getFloat("SFX_volume"), 1.f);
}

}  // namespace
