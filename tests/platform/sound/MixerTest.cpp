// The mixer plays what the audio sources ask for, at their volumes, on SDL's dummy driver; without
// a device the game stays silent after one notice.

#include "sound/Mixer.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "common/AudioManager.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "log/Log.h"

namespace {

using com::tarnwickgames::common::AudioManager;

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver {
public:
    // The old value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer that getenv returned. If the variable was not set, previous_ stays empty.
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    // An unset variable is removed again and not left as an empty string, so later tests find the
    // environment as it was.
    ~AudioDriver() {
        if (previous_) ::setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else ::unsetenv("SDL_AUDIODRIVER");
    }
    // A copy would restore the variable a second time, possibly in the middle of another test.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> previous_;
};

// A WAVE file whose header the engine reads, in a format (MPEG) the mixer does not decode.
void writeUndecodableWave(const std::filesystem::path& path) {
    // Appends the low bytes of value, least significant first, as WAVE headers need. For example
    // 22050, which is 0x5622, becomes 22 56 00 00 in four bytes.
    const auto little = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    std::string body = "WAVEfmt ";
    little(body, 16, 4);
    little(body, 0x55, 2);  // format: MPEG layer 3
    little(body, 1, 2);
    // The rates agree with each other as they would for 16-bit mono: 22050 samples of 2 bytes make
    // 44100 bytes per second. Only the format tag is out of the ordinary.
    little(body, 22050, 4);
    little(body, 44100, 4);
    little(body, 2, 2);
    little(body, 16, 2);
    body += "data";
    little(body, 4, 4);
    body += std::string(4, '\0');
    std::string file = "RIFF";
    // The RIFF size counts what follows the size field: 8 bytes of tags, 4 + 16 for the format
    // chunk and 8 + 4 for the data chunk, 40 in all.
    little(file, static_cast<std::uint32_t>(body.size()), 4);
    std::ofstream(path, std::ios::binary) << file << body;
}

// Gives each test a runtime with a loaded scene and the mixer attached. The tests act on audio
// sources and then look up the mixer channel that belongs to the source's instance id.
class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        runtime.application().setPersistentDataPath(folder.path());
        runtime.assets().setRoot(STUMPWELL_ASSETS_DIR);
        runtime.scenes().registerScene("Main", [](engine::Scene&) {});
        runtime.scenes().loadScene("Main");
    }
    // Attaching happens here and not in the constructor because ASSERT cannot be used there. A
    // fatal failure in SetUp also keeps the test body from running without a mixer.
    void SetUp() override { ASSERT_TRUE(sound::Mixer::attach(runtime)) << "the dummy driver always opens"; }

    // Casting to a reference throws std::bad_cast if the runtime's output is some other type, so a
    // wrong setup cannot go unnoticed.
    sound::Mixer& mixer() { return dynamic_cast<sound::Mixer&>(*runtime.audio().output()); }
    // Makes a new object with its own source on every call, even for a clip used before. The clip
    // name is relative to the Sounds folder of the current assets root.
    engine::AudioSource& source(const char* clip) {
        auto& s = engine::GameObject::create(std::string("Source-") + clip).addComponent<engine::AudioSource>();
        s.setClip(runtime.assets().loadAudioClip(std::string("Sounds/") + clip));
        return s;
    }
    std::optional<sound::Mixer::Channel> channel(engine::AudioSource& s) { return mixer().channelOf(s.instanceId()); }

    // The order of these members matters. The driver is chosen before a device is opened, and
    // since destruction runs backwards, the runtime goes before its folder is deleted and the
    // variable restored.
    AudioDriver driver{"dummy"};
    TempFolder folder;
    engine::Runtime runtime;
};

TEST_F(MixerTest, APlayedClipSoundsAtItsSourcesVolume) {
    struct Case {
        float volume;
        int mixed;
    };
    // Source volumes from 0 to 1 map onto SDL_mixer's 0 to 128, so 0.25 gives 32. A volume of 0
    // still has to hold a playing channel.
    for (const Case c : {Case{1.f, 128}, Case{0.5f, 64}, Case{0.25f, 32}, Case{0.f, 0}}) {
        SCOPED_TRACE(c.volume);
        auto& music = source("Mainmenu");
        music.setLoop(true);
        music.setVolume(c.volume);
        music.play();
        const auto playing = channel(music);
        ASSERT_TRUE(playing);
        EXPECT_TRUE(playing->playing);
        EXPECT_EQ(playing->volume, c.mixed);
        music.stop();
        EXPECT_FALSE(channel(music));
    }
}

TEST_F(MixerTest, PauseResumeVolumeAndDisableReachThePlayingChannel) {
    auto& music = source("Gameplay");
    music.setLoop(true);
    music.setVolume(1.f);
    music.play();
    music.setVolume(0.5f);  // the settings slider moved while the music plays
    // No frame has run since setVolume, so the change must reach the channel directly and not at
    // the next step.
    EXPECT_EQ(channel(music)->volume, 64);
    music.pause();
    EXPECT_TRUE(channel(music)->paused);
    music.unPause();
    EXPECT_FALSE(channel(music)->paused);

    auto& other = source("Mainmenu");
    other.setLoop(true);
    other.play();
    other.playOneShot(runtime.assets().loadAudioClip("Sounds/Wicket"), 0.5f);
    EXPECT_NE(channel(other)->index, channel(music)->index) << "each source keeps a channel of its own";
    EXPECT_EQ(channel(music)->volume, 64) << "a one-shot takes a free channel";

    music.gameObject().setActive(false);  // a disabled source goes quiet
    EXPECT_FALSE(channel(music));
    ASSERT_TRUE(channel(other));
    // Index and id are copied now because the reference to the source is no longer valid once its
    // object is destroyed.
    const int otherChannel = channel(other)->index;
    const int otherId = other.instanceId();
    other.gameObject().destroyImmediate();
    EXPECT_FALSE(mixer().channelOf(otherId));
    // Asks SDL_mixer itself, so the channel must really have been halted and not merely forgotten
    // by the mixer's own records.
    EXPECT_EQ(Mix_Playing(otherChannel), 0) << "a destroyed source goes quiet";
}

TEST_F(MixerTest, TheEnginesClockEndsAClip) {
    auto& click = source("Wicket");
    click.play();
    ASSERT_TRUE(channel(click));
    // 30 steps of 1/60 s are half a second on the engine's clock, which decides when the clip is
    // over.
    runtime.run(30, 1.f / 60.f);  // longer than the clip, whatever the device's own pace
    EXPECT_FALSE(click.isPlaying());
    EXPECT_FALSE(channel(click));
}

TEST_F(MixerTest, AClipTheMixerCannotReadIsSilentAndReportedOnce) {
    std::filesystem::create_directories(folder / "Sounds");
    writeUndecodableWave(folder / "Sounds" / "Odd.wav");
    // Moving the root makes "Sounds/Odd" resolve to the file just written in the temporary folder.
    runtime.assets().setRoot(folder.path());
    logging::Capture log;
    auto& odd = source("Odd");
    // The engine accepted the header, so the silence that follows comes from the mixer's decoding
    // and not from a clip that failed to load.
    ASSERT_TRUE(odd.clip()->hasData);
    odd.play();
    odd.play();
    odd.playOneShot(odd.clip());
    EXPECT_FALSE(channel(odd));
    int notices = 0;
    // The comparison adds 1 for each matching entry. Three requests were made above, and only one
    // of them may leave a notice.
    for (const auto& entry : log.entries()) notices += entry.text.find("cannot read the clip") != std::string::npos;
    EXPECT_EQ(notices, 1);
}

TEST_F(MixerTest, TheSettingsVolumesAndMuteReachTheMixer) {
    // Both volumes are stored before the component is added, so the manager finds them from its
    // first moment.
    runtime.preferences().setFloat(AudioManager::MusicVolumeKey, 1.f);
    runtime.preferences().setFloat(AudioManager::SfxVolumeKey, 0.f);
    auto& audio = engine::GameObject::create("AudioManager").addComponent<AudioManager>();
    audio.Play("Mainmenu");
    auto& music = *audio.find("Mainmenu")->audioSource;
    EXPECT_EQ(channel(music)->volume, 128);
    audio.Play("ButtonClick");
    // Zero volume does not mean no channel: the effect still plays, inaudibly.
    EXPECT_EQ(channel(*audio.find("ButtonClick")->audioSource)->volume, 0) << "effects muted in the settings";

    runtime.preferences().setFloat(AudioManager::MusicVolumeKey, 0.f);
    audio.OnMusic();  // what the settings' music slider does
    EXPECT_EQ(channel(music)->volume, 0);
    runtime.preferences().setFloat(AudioManager::MusicVolumeKey, 0.75f);
    audio.OnMusic();
    // 0.75 of 128 is 96. Coming back from 0 also shows that the music kept its channel while it
    // was silent.
    EXPECT_EQ(channel(music)->volume, 96);
    audio.OnMute();  // no network
    // The volume was 96 a moment ago, so the 0 is the work of the mute and not of the preference.
    EXPECT_EQ(channel(music)->volume, 0);
    EXPECT_TRUE(channel(music)->playing) << "muted, not stopped";
}

TEST(MixerWithoutDevice, TheGameStaysSilentAfterOneNotice) {
    // SDL knows no driver of this name, so opening a device fails on every machine, including one
    // with working sound.
    AudioDriver driver("no-such-driver");
    TempFolder folder;
    engine::Runtime runtime;
    runtime.application().setPersistentDataPath(folder.path());
    runtime.assets().setRoot(STUMPWELL_ASSETS_DIR);
    // Capturing starts before attach, where the notice is expected.
    logging::Capture log;
    EXPECT_FALSE(sound::Mixer::attach(runtime));
    EXPECT_EQ(runtime.audio().output(), nullptr);
    auto& music = engine::GameObject::create("Music").addComponent<engine::AudioSource>();
    music.setClip(runtime.assets().loadAudioClip("Sounds/Mainmenu"));
    // With no output attached, these calls and the frames after them must still work, and must do
    // so without logging anything.
    music.play();
    music.setVolume(0.5f);
    music.playOneShot(runtime.assets().loadAudioClip("Sounds/Four"));
    runtime.run(10, 1.f / 60.f);
    EXPECT_EQ(runtime.audio().startsOf("Mainmenu"), 1) << "requests are still recorded";
    // Counts every captured entry, so neither the play requests nor the ten frames may add a
    // message to the one from attach.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.contains("no audio device", logging::Level::Warning));
}

}  // namespace
