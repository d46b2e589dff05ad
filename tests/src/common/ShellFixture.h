#pragma once
// An engine runtime on a fresh data folder with one loaded scene "Main", for the shell tests.
// Static shell state (timer pool, panel stack, sprite cache) is reset around every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "common/FunctionTimer.h"
#include "common/FunctionUpdater.h"
#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace shelltest {

// The repository's assets folder (sounds, placeholder atlases).
inline std::filesystem::path repositoryAssets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
}

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        runtime.application().setPersistentDataPath(folder / "data");
        std::filesystem::create_directories(folder / "data");
        runtime.assets().setRoot(repositoryAssets());
        runtime.scenes().registerScene("Main", [](engine::Scene&) {});
        runtime.scenes().loadScene("Main");
        resetStatics();
    }
    ~ShellFixture() override { resetStatics(); }

    static void resetStatics() {
        com::tarnwickgames::common::FunctionTimer::DestroyAll();
        com::tarnwickgames::common::FunctionUpdater::DestroyAll();
        com::tarnwickgames::common::UIPanelTracker::Clear();
        com::tarnwickgames::common::ResourceProvide::Clear();
    }

    void frames(int count, float dt = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) runtime.step(dt);
    }

    // Objects of that name in every loaded and kept scene, active or not.
    static int countObjects(const std::string& name) {
        int count = 0;
        engine::GameObject::visitAll(
            [&](engine::GameObject& o) {
                count += o.name() == name ? 1 : 0;
                return true;
            },
            true);
        return count;
    }

    TempFolder folder;
    engine::Runtime runtime;
};

}  // namespace shelltest
