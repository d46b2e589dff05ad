/*
 * Keeps the list of live scenes and the builder steps registered by name, and turns load and
 * unload requests into changes of that list. A synchronous load goes straight through build();
 * asynchronous requests queue in pending_ until advance() takes them up, and a load in several
 * steps then passes through assemble(), possibly over many frames. Both paths make the scene in
 * addScene() and fill it through runStep(), which sets building_ so that targetScene() points new
 * objects at the scene being filled. Scenes leave through unloadNow(), which also picks the next
 * active scene.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "log/Log.h"

namespace engine {
// Handles count up from 1: the kept scene takes 1 and "Untitled" 2, so 0 is free to mean "no scene
// yet" in Pending::sceneHandle. The kept scene stays out of scenes_, which is why lookups and
// single loads pass it by.
SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
    kept_ = std::make_unique<Scene>(runtime_, "DontDestroyOnLoad", ++lastHandle_);
    kept_->loaded_ = true;
    // There is always a scene to put new objects in; a single load replaces it.
    scenes_.push_back(std::make_unique<Scene>(runtime_, "Untitled", ++lastHandle_));
    scenes_.back()->loaded_ = true;
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() { shutdown(); }

void SceneManager::registerScene(std::string name, Builder builder) {
    std::vector<Builder> steps;
    steps.push_back(std::move(builder));
    registerScene(std::move(name), std::move(steps));
}

void SceneManager::registerScene(std::string name, std::vector<Builder> steps) {
    builders_[std::move(name)] = std::move(steps);
}

bool SceneManager::isRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// An assembling scene is visible only while one of its own steps runs, so a step can find the
// scene it fills.
bool SceneManager::listed(const Scene& scene) const { return !scene.assembling_ || building_ == &scene; }

int SceneManager::sceneCount() const {
    return static_cast<int>(std::count_if(scenes_.begin(), scenes_.end(), [this](auto& s) { return listed(*s); }));
}

Scene& SceneManager::sceneAt(int index) const {
    int seen = 0;
    for (auto& s : scenes_) {
        // Hidden scenes do not advance the count: with A, a hidden B and C, index 1 gives C.
        if (listed(*s) && seen++ == index) return *s;
    }
    throw std::out_of_range("no loaded scene at index " + std::to_string(index));
}

Scene* SceneManager::sceneByName(std::string_view name) const {
    for (auto& s : scenes_) {
        if (s->name_ == name && listed(*s)) return s.get();
    }
    return nullptr;
}

// Unlike the lookup by name this also finds hidden scenes, which assemble() needs to pick up its
// own scene again.
Scene* SceneManager::sceneByHandle(int handle) const {
    for (auto& s : scenes_) {
        if (s->handle_ == handle) return s.get();
    }
    return nullptr;
}

Scene& SceneManager::targetScene() const {
    if (building_) return *building_;
    // The kept scene is the fallback once shutdown() has cleared active_.
    return active_ ? *active_ : *kept_;
}

bool SceneManager::setActiveScene(Scene& scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return false;
    if (active_ == &scene) return true;
    Scene* previous = active_;
    // Set before the event, so a handler that asks for the active scene gets the new one.
    active_ = &scene;
    activeSceneChanged.invoke(previous, scene);
    return true;
}

Scene* SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    if (!isRegistered(name)) {
        logging::error("Scene '" + std::string(name) + "' is not registered; nothing was loaded");
        return nullptr;
    }
    return &build(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!isRegistered(name)) {
        logging::error("Scene '" + std::string(name) + "' is not registered; nothing will load");
        op->progress_ = 1.f;
        op->done_ = true;
        return op;
    }
    pending_.push_back(Pending{op, std::string(name), mode, false, 0, false});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!sceneByName(name)) {
        logging::warn("Scene '" + std::string(name) + "' is not loaded; nothing to unload");
        op->progress_ = 1.f;
        op->done_ = true;
        return op;
    }
    // The mode is only a filler here; advance() does not read it for an unload.
    pending_.push_back(Pending{op, std::string(name), LoadSceneMode::Additive, true, 0, false});
    return op;
}

bool SceneManager::unloading(std::string_view name) const {
    for (const Pending& p : pending_) {
        if (p.unload && p.name == name) return true;
    }
    return false;
}

void SceneManager::advance() {
    const auto frameStart = std::chrono::steady_clock::now();
    // The queue is moved out first: handlers that run inside the loop may request more loads, and
    // adding to the vector being walked would invalidate the iteration.
    std::vector<Pending> current = std::move(pending_);
    pending_.clear();
    std::vector<Pending> waiting;
    for (Pending& p : current) {
        if (p.unload) {
            Scene* scene = sceneByName(p.name);
            if (!scene) logging::warn("Scene '" + p.name + "' was no longer loaded when its unload ran");
            else if (scenes_.size() == 1) logging::warn("The last loaded scene '" + p.name + "' cannot be unloaded");
            else unloadNow(*scene);
            // The operation ends even when nothing was unloaded, so whoever waits on it is not
            // left waiting.
            p.operation->finish();
            continue;
        }
        // With loadFrames_ at 2, the first call sets 0.45, the second 0.9 and held, and the third
        // goes on to activation. With 0 this block is skipped and the first call may activate at
        // once.
        if (!p.held && loadFrames_ > 0) {
            ++p.frames;
            p.operation->progress_ = std::min(0.9f, 0.9f * static_cast<float>(p.frames) / static_cast<float>(loadFrames_));
            if (p.frames >= loadFrames_) p.held = true;
            waiting.push_back(std::move(p));
            continue;
        }
        p.operation->progress_ = 0.9f;
        // Asked again on each call, so a refused load stays at 0.9 until activation is allowed.
        // Marking it held keeps a later setLoadFrames() from starting the count over.
        if (!p.operation->allowSceneActivation()) {
            p.held = true;
            waiting.push_back(std::move(p));
            continue;
        }
        if (!assemble(p, frameStart)) {
            waiting.push_back(std::move(p));
            continue;
        }
        p.operation->finish();
    }
    // Requests made by completion handlers come after the ones still waiting.
    for (auto& p : pending_) waiting.push_back(std::move(p));
    pending_ = std::move(waiting);
}

bool SceneManager::assemble(Pending& load, std::chrono::steady_clock::time_point frameStart) {
    auto it = builders_.find(load.name);
    const std::size_t steps = it == builders_.end() ? 0 : it->second.size();
    if (load.sceneHandle == 0 && steps <= 1) {
        build(load.name, load.mode);  // nothing to spread: built and woken at once
        return true;
    }
    // First call for a load in several steps. The handle is stored rather than a pointer, because
    // the scene may be unloaded between frames and a pointer would then dangle.
    if (load.sceneHandle == 0) {
        Scene& scene = addScene(load.name, load.mode);
        scene.assembling_ = true;
        load.sceneHandle = scene.handle_;
    }
    Scene* scene = sceneByHandle(load.sceneHandle);
    if (!scene) {
        logging::warn("Scene '" + load.name + "' was unloaded before it was complete");
        // True here means there is nothing left to do, so advance() finishes the operation
        // although no scene was completed.
        return true;
    }
    const auto budgetUsed = [&] { return std::chrono::steady_clock::now() - frameStart >= buildBudget_; };
    bool ranOne = false;
    // The budget counts from the start of advance(), so all loads of a frame draw on the same
    // time, yet ranOne grants each load one step. With a budget of 4 ms and steps of 3 ms, two
    // steps run: after the first 3 ms are used, after the second 6, and the loop stops.
    while (load.nextStep < steps && !(ranOne && buildBudget_.count() > 0 && budgetUsed())) {
        // What wakes meanwhile waits in the scene, in order, until the last step has run.
        runtime_.beginDefer();
        runStep(*scene, it->second[load.nextStep++]);
        runtime_.holdDeferred(*scene);
        ranOne = true;
        // A step can unload the very scene it fills, so the handle is looked up again before the
        // scene pointer is used further.
        if (!sceneByHandle(load.sceneHandle)) {
            logging::warn("Scene '" + load.name + "' was unloaded while it was being built");
            return true;
        }
    }
    // Waking costs about as much as building: with a budget, it has a frame of its own.
    if (load.nextStep < steps || (ranOne && buildBudget_.count() > 0)) return false;
    // With a budget, this is reached by a call that found no steps left to run. The flag is
    // cleared before waking, so that lookups already find the scene in the code that wakes and in
    // sceneLoaded handlers.
    scene->assembling_ = false;
    runtime_.wakeHeld(*scene);
    sceneLoaded.invoke(*scene, load.mode);
    return true;
}

void SceneManager::runStep(Scene& scene, const Builder& step) {
    // The previous value is restored instead of cleared because a step may itself load a scene
    // synchronously; afterwards new objects must go to the outer scene again. Catching everything
    // guarantees that restore, and the steps that follow still run.
    Scene* outer = building_;
    building_ = &scene;
    try {
        if (step) step(scene);
    } catch (const std::exception& e) {
        logging::error("Building scene '" + scene.name_ + "' failed: " + e.what());
    } catch (...) {
        logging::error("Building scene '" + scene.name_ + "' failed");
    }
    building_ = outer;
}

Scene& SceneManager::addScene(const std::string& name, LoadSceneMode mode) {
    auto made = std::make_unique<Scene>(runtime_, name, ++lastHandle_);
    Scene& scene = *made;
    scenes_.push_back(std::move(made));
    scene.loaded_ = true;
    // The new scene is listed and active before the others go, so unloadNow() does not find the
    // list empty and make an "Untitled" one. The others are collected first because each unload
    // erases from scenes_.
    if (mode == LoadSceneMode::Single) {
        setActiveScene(scene);
        std::vector<Scene*> others;
        for (auto& s : scenes_) {
            if (s.get() != &scene) others.push_back(s.get());
        }
        for (Scene* s : others) unloadNow(*s);
    }
    return scene;
}

Scene& SceneManager::build(const std::string& name, LoadSceneMode mode) {
    Scene& scene = addScene(name, mode);
    {
        // The inner block ends the deferral before sceneLoaded is raised, so handlers meet a scene
        // that is already awake.
        DeferredWake defer(runtime_);
        if (auto it = builders_.find(name); it != builders_.end()) {
            for (const Builder& step : it->second) runStep(scene, step);
        }
    }
    sceneLoaded.invoke(scene, mode);
    return scene;
}

void SceneManager::unloadNow(Scene& scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // Handlers may make objects in the dying scene; a few rounds catch those.
    for (int round = 0; round < 8 && !scene.roots_.empty(); ++round) {
        // Weak references, since destroying one root can run code that destroys another; those
        // already gone are skipped.
        std::vector<Ref<GameObject>> roots;
        for (auto& r : scene.roots_) roots.emplace_back(r.get());
        for (auto& r : roots) {
            if (r) r->destroyImmediate();
        }
    }
    scene.loaded_ = false;
    sceneUnloaded.invoke(scene);
    // Searched again because the handlers above may have added or removed scenes, which
    // invalidates the earlier iterator.
    it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    // The holder keeps the scene alive until this method returns, past the activeSceneChanged
    // handlers below.
    std::unique_ptr<Scene> holder = std::move(*it);
    scenes_.erase(it);
    if (active_ == &scene) {
        active_ = nullptr;
        if (!scenes_.empty()) {
            active_ = scenes_.front().get();
            activeSceneChanged.invoke(nullptr, *active_);
        }
    }
    if (!active_) {
        // Never leave the runtime without a scene for new objects.
        scenes_.push_back(std::make_unique<Scene>(runtime_, "Untitled", ++lastHandle_));
        scenes_.back()->loaded_ = true;
        active_ = scenes_.back().get();
    }
}

void SceneManager::shutdown() {
    pending_.clear();
    // Last made, first gone: what was set up first (the root context) outlives what stands on it.
    auto destroyAll = [](Scene& scene) {
        // Roots are destroyed newest first, matching the order of the scenes below. After eight
        // rounds the clear() drops whatever handlers kept creating.
        for (int round = 0; round < 8 && !scene.roots_.empty(); ++round) {
            std::vector<Ref<GameObject>> roots;
            for (auto it = scene.roots_.rbegin(); it != scene.roots_.rend(); ++it) roots.emplace_back(it->get());
            for (auto& r : roots) {
                if (r) r->destroyImmediate();
            }
        }
        scene.roots_.clear();
    };
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) destroyAll(**it);
    // Kept objects go after all other scenes. The destructor calls shutdown() too, so a second run
    // must find only empty lists.
    if (kept_) destroyAll(*kept_);
    active_ = nullptr;
    scenes_.clear();
}

}  // namespace engine
