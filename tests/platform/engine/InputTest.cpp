// The back key polled per frame: held, pressed this frame, released this frame.

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

struct BackWatcher : Behaviour {
    std::string frames;
    void update() override {
        Input& in = runtime().input();
        frames += in.getKeyDown(Key::Back) ? 'P' : (in.getKeyUp(Key::Back) ? 'R' : (in.getKey(Key::Back) ? 'H' : '.'));
    }
};

TEST(InputTest, TheBackKeyIsSeenAsHeldPressedAndReleased) {
    Runtime runtime;
    auto& watcher = GameObject::create("Handler").addComponent<BackWatcher>();
    Input& input = runtime.input();
    runtime.step(0.1f);
    input.keyDown(Key::Back);
    runtime.step(0.1f);
    runtime.step(0.1f);
    runtime.step(0.1f);
    input.keyUp(Key::Back);
    runtime.step(0.1f);
    runtime.step(0.1f);
    // A press and release between two frames still shows as pressed, then released.
    input.keyDown(Key::Back);
    input.keyUp(Key::Back);
    runtime.step(0.1f);
    EXPECT_EQ(watcher.frames, ".PHHR.P");
    EXPECT_FALSE(input.getKey(Key::Back));
}

}  // namespace
