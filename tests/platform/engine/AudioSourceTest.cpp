// Audio sources record what they are asked to play; known lengths end on time.

#include <gtest/gtest.h>

#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

using namespace engine;
using Action = AudioDevice::Record::Action;

namespace {

// Plays clips through an AudioSource and reads the resulting requests back from the history of the
// runtime's audio device. Clips are made in memory: a length of zero gives one without data, a
// positive length one that ends as time passes. Time moves only when a test steps the runtime, so
// endings can be checked frame by frame without waiting.
std::shared_ptr<AudioClip> clip(const char* name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    c->hasData = length > 0.f;
    return c;
}

class AudioSourceTest : public ::testing::Test {
protected:
    Runtime runtime;
    // Members are initialised in order: GameObject::create is given no runtime, so the one above
    // has to exist first.
    AudioSource& source = GameObject::create("Audio").addComponent<AudioSource>();
    std::vector<Action> actions() {
        std::vector<Action> out;
        for (auto& r : runtime.audio().history()) out.push_back(r.action);
        return out;
    }
};

TEST_F(AudioSourceTest, RecordsPlayPauseResumeAndOneShots) {
    source.setClip(clip("Mainmenu", 0.f));
    source.setVolume(0.5f);
    source.setLoop(true);
    source.play();
    source.pause();
    source.pause();  // already paused: nothing new
    EXPECT_FALSE(source.isPlaying());
    source.unPause();
    source.playOneShot(clip("ButtonClick", 0.1f), 0.5f);
    EXPECT_TRUE(source.isPlaying());
    // Setting the clip, volume and loop leaves no record; only the playback requests do.
    EXPECT_EQ(actions(), (std::vector<Action>{Action::Play, Action::Pause, Action::Resume, Action::OneShot}));
    const auto& h = runtime.audio().history();
    EXPECT_EQ(h[0].clip, "Mainmenu");
    EXPECT_TRUE(h[0].loop);
    // A one-shot's own volume is multiplied by the source's: 0.5 times 0.5 is 0.25.
    EXPECT_FLOAT_EQ(h[3].volume, 0.25f);
    EXPECT_EQ(runtime.audio().startsOf("ButtonClick"), 1);
}

TEST_F(AudioSourceTest, AClipOfKnownLengthEndsUnlessItLoops) {
    source.setClip(clip("Wicket", 0.5f));
    source.play();
    // Four steps reach 0.4 of the 0.5 seconds; the fifth reaches the end and records Ended.
    runtime.run(4, 0.1f);
    EXPECT_TRUE(source.isPlaying());
    runtime.step(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(actions().back(), Action::Ended);
    source.setLoop(true);
    source.play();
    // 1.2 seconds is more than two lengths of the clip, so a loop has to have restarted it.
    runtime.run(12, 0.1f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheHistoryKeepsTheNewestRequestsWhileStartCountsCoverTheWholeRun) {
    // Well past the limit, so old entries must have been dropped while the start counts still
    // include them.
    constexpr int plays = static_cast<int>(AudioDevice::historyLimit) * 3 + 7;
    for (int i = 0; i < plays; ++i) source.playOneShot(clip(i % 2 == 0 ? "Bat" : "Ball", 0.1f), 1.f);
    source.setClip(clip("Crowd", 0.f));
    source.play();
    const auto& h = runtime.audio().history();
    ASSERT_EQ(h.size(), AudioDevice::historyLimit);
    EXPECT_EQ(h.back().action, Action::Play);
    EXPECT_EQ(h.back().clip, "Crowd");
    // The last one-shot has index plays - 1, and its parity tells which of the two clips it was.
    EXPECT_EQ(h[h.size() - 2].clip, (plays - 1) % 2 == 0 ? "Bat" : "Ball") << "oldest first, nothing reordered";
    EXPECT_EQ(runtime.audio().startsOf("Bat") + runtime.audio().startsOf("Ball"), plays);
    EXPECT_EQ(runtime.audio().startsOf("Crowd"), 1);
    runtime.audio().clear();
    EXPECT_TRUE(runtime.audio().history().empty());
    // Clearing resets the start counts along with the history.
    EXPECT_EQ(runtime.audio().startsOf("Bat"), 0);
}

TEST_F(AudioSourceTest, VolumeStaysBetweenZeroAndOne) {
    source.setVolume(3.f);
    EXPECT_FLOAT_EQ(source.volume(), 1.f);
    source.setVolume(-1.f);
    EXPECT_FLOAT_EQ(source.volume(), 0.f);
}

}  // namespace
