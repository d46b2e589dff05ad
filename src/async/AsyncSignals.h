#pragma once
// Signals of the scene loader: the two the root context binds for every module, the scene
// request that this module shares, and the module's own completion signals.

#include "async/SceneType.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::async {

// Starts the sign-in scene list (bound by the root).
struct InitializeScenesSignal : ioc::Signal<> {};
// Load progress for the splash loader, in percent (bound by the root).
struct ProgressValueStatusSignal : ioc::Signal<float> {};
// Loads or unloads "_MainMenu" or "GamePlay" (shared by the scene loader's context).
struct LoadSceneSignal : ioc::Signal<SceneType, SceneLoadType> {};
// A load, or the whole sign-in list, has finished (scene loader's context only).
struct LoadSceneDoneSignal : ioc::Signal<> {};
// An unload has finished; kept for its bound command, nothing raises it.
struct UnloadSceneDoneSignal : ioc::Signal<SceneType> {};
// Declared by the module, bound and raised nowhere.
struct LoadScenesSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::async
