// One frame of the headless engine over many active behaviours, against a plain loop over
// the same virtual calls on the same objects.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace {

class Tick : public engine::Behaviour {
public:
    long long count = 0;
    void update() override { ++count; }
};

// Calls a behaviour's update through the base class, as the engine does: a true virtual call.
struct UpdateCaller : engine::Behaviour {
    static void call(engine::Behaviour& b) {
        static constexpr void (engine::Behaviour::*update)() = &UpdateCaller::update;
        (b.*update)();
    }
};

struct Scene {
    engine::Runtime runtime;
    std::vector<Tick*> ticks;
    explicit Scene(int n) {
        ticks.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) ticks.push_back(&engine::GameObject::create("Tick").addComponent<Tick>());
        runtime.step(1.f / 60.f);  // runs start() and settles the lists
    }
};

void perBehaviour(benchmark::State& state, int n) {
    state.SetItemsProcessed(state.iterations() * n);
    // Seconds per behaviour (printed with an SI prefix, e.g. "4.1n" for 4.1 ns).
    state.counters["per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    for (auto _ : state) {
        scene.runtime.step(1.f / 60.f);
    }
    benchmark::DoNotOptimize(scene.ticks.front()->count);
    perBehaviour(state, n);
}

void BM_PlainLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    std::vector<engine::Behaviour*> all(scene.ticks.begin(), scene.ticks.end());
    for (auto _ : state) {
        for (engine::Behaviour* b : all) UpdateCaller::call(*b);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.ticks.front()->count);
    perBehaviour(state, n);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainLoop)->Arg(1000)->Arg(10000);
