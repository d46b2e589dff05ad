// The small shell components: spinner, popup tweens, frame hook, sprite preloader, kept objects.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "SpriteAssets.h"
#include "common/AudioManager1.h"
#include "common/DontDestoyThis.h"
#include "common/FrameUpdateHook.h"
#include "common/PopupAnimation.h"
#include "common/Rotate.h"
#include "common/SpriteSheetHandler.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/RectTransform.h"
#include "ioc/Context.h"

namespace {

using namespace com::tarnwickgames::common;

class ShellComponentsTest : public shelltest::ShellFixture {};

TEST_F(ShellComponentsTest, RotateTurnsAHundredDegreesPerSecond) {
    auto& spinner = engine::GameObject::create("Spinner");
    spinner.transform().setLocalEulerAngles({10.f, 20.f, 30.f});
    spinner.addComponent<Rotate>();
    // Four steps of 0.25 s make exactly one second, so y goes from 20 to 120 degrees while x and z
    // keep their starting angles.
    frames(4, 0.25f);
    const auto angles = spinner.transform().localEulerAngles();
    EXPECT_FLOAT_EQ(angles.y, 120.f);
    EXPECT_FLOAT_EQ(angles.x, 10.f);
    EXPECT_FLOAT_EQ(angles.z, 30.f);
}

TEST_F(ShellComponentsTest, PopupTweensScaleAndReportStartAndEnd) {
    auto& popup = engine::GameObject::createUi("Popup");
    int started = 0, ended = 0;
    PopupAnimation::PADoScaleVector(*popup.rectTransform(), {2.f, 3.f}, 0.5f, [&] { ++started; }, [&] { ++ended; });
    // The frames add up to 0.75 s, which passes the 0.5 s duration, so the tween has ended and a
    // further frame shows that neither callback fires twice.
    frames(3, 0.25f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 2.f);
    EXPECT_FLOAT_EQ(popup.transform().localScale().y, 3.f);
    // The target has only x and y, and the tween leaves z at 0 instead of the object's earlier
    // depth scale.
    EXPECT_FLOAT_EQ(popup.transform().localScale().z, 0.f);

    // The start callback may be null. The shared end counter goes from 1 to 2.
    PopupAnimation::PADoPunchScaleVector(*popup.rectTransform(), {0.2f, 0.2f}, 0.5f, nullptr, [&] { ++ended; });
    frames(3, 0.25f);
    EXPECT_EQ(ended, 2);
}

TEST_F(ShellComponentsTest, FrameHookCallsItsCallbackWhileActive) {
    auto& object = engine::GameObject::create("Hook");
    int calls = 0;
    object.addComponent<FrameUpdateHook>().OnUpdate = [&] { ++calls; };
    frames(2);
    // Only the two frames before this count; the two after it must not reach the callback.
    object.setActive(false);
    frames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ShellComponentsTest, SpriteSheetHandlerPreloadsItsAtlases) {
    runtime.assets().setRoot(folder / "assets");
    shelltest::writeAtlas(folder / "assets", "TP_Atlas/UI_Gameplay", {"Ball", "Bat", "Ball"});
    // The pointer is declared outside the block because the handler wakes, and loads its atlases,
    // only when the block closes.
    SpriteSheetHandler* made = nullptr;
    {
        engine::DeferredWake hold(runtime);  // the list is set before the handler wakes
        made = &engine::GameObject::create("Sheets").addComponent<SpriteSheetHandler>();
        // The repeated entry and the one with a parent step add nothing, so three entries give one
        // atlas.
        made->textureData.data = {{"TP_Atlas/", "UI_Gameplay"}, {"TP_Atlas/", "UI_Gameplay"}, {"TP_Atlas/", "../x"}};
    }
    SpriteSheetHandler& handler = *made;
    EXPECT_EQ(SpriteSheetHandler::Instance(), &handler);
    EXPECT_EQ(handler.atlasCount(), 1u);
    ASSERT_TRUE(handler.GetSprite("UI_Gameplay", "Ball"));
    // "Ball" lies at x = 0 and x = 20. This handler keeps the first, whereas ResourceProvide keeps
    // the last of equal names.
    EXPECT_EQ(handler.GetSprite("UI_Gameplay", "Ball")->rect.x, 0.f) << "the first of equal names wins";
    EXPECT_FALSE(handler.GetSprite("UI_Gameplay", "Stump"));
    // This atlas was not in the list, and the handler serves only what it preloaded.
    EXPECT_FALSE(handler.GetSprite("UI_Mainmenu", "Ball"));
}

TEST_F(ShellComponentsTest, KeptObjectsSurviveASceneLoad) {
    auto context = ioc::makeContext<ioc::Context>();
    engine::GameObject::create("Keeper").addComponent<DontDestoyThis>();
    runtime.scenes().registerScene("Other", [](engine::Scene&) {});
    // Loading "Other" replaces "Main", where the keeper was created, so finding it afterwards
    // means it was moved out of the old scene.
    runtime.scenes().loadScene("Other");
    EXPECT_NE(engine::GameObject::find("Keeper"), nullptr);
}

TEST_F(ShellComponentsTest, AudioManager1PlaysTheSourceOnItsObject) {
    auto& object = engine::GameObject::create("Jingle");
    auto& source = object.addComponent<engine::AudioSource>();
    // The clip comes from the repository's assets folder, and the audio device counts its starts
    // under the last part of the path.
    source.setClip(runtime.assets().loadAudioClip("Sounds/MatchWin"));
    auto& player = object.addComponent<AudioManager1>();
    // The player is given no source; it uses the AudioSource on its own object.
    player.Play();
    EXPECT_EQ(runtime.audio().startsOf("MatchWin"), 1);
}

}  // namespace
