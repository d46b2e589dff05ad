// Signal dispatch against a plain loop over the same callables, and a dispatch that
// makes, injects and runs a command.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "ioc/Context.h"
#include "ioc/Signal.h"

namespace {

struct Counter {
    long long total = 0;
};

// Each callable has a signal listener's signature and body and sits behind std::function, so
// BM_SignalDispatch differs only in how the calls are reached. The argument is the number of
// callables.
void BM_PlainLoop(benchmark::State& state) {
    Counter counter;
    std::vector<std::function<void(const int&)>> callables;
    for (int i = 0; i < state.range(0); ++i) callables.emplace_back([&counter](const int& v) { counter.total += v; });
    for (auto _ : state) {
        for (auto& f : callables) f(1);
        // Makes the total observable after each pass, so the compiler cannot fold the additions of
        // several passes into one.
        benchmark::DoNotOptimize(counter.total);
    }
    // Counts single calls, not passes: 1,000 iterations over 10 callables give 10,000 items, which
    // keeps the rates of different arguments comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(10)->Arg(100);

void BM_SignalDispatch(benchmark::State& state) {
    Counter counter;
    ioc::Signal<int> signal;
    for (int i = 0; i < state.range(0); ++i) signal.addListener([&counter](const int& v) { counter.total += v; });
    for (auto _ : state) {
        signal.dispatch(1);
        benchmark::DoNotOptimize(counter.total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignalDispatch)->Arg(1)->Arg(10)->Arg(100);

// Dispatch against the plain loop in one process, interleaved in small batches, so a change of clock
// speed or load between two separate benchmarks does not show as overhead. Goal: ratio at most 1.5.
void BM_DispatchOverPlainLoop(benchmark::State& state) {
    // The clock is read three times an iteration. A pass over one callable is so short that those
    // reads would swamp it, so each half repeats its pass this many times between reads.
    constexpr int kBatch = 4'096;
    Counter counter;
    std::vector<std::function<void(const int&)>> callables;
    ioc::Signal<int> signal;
    for (int i = 0; i < state.range(0); ++i) {
        callables.emplace_back([&counter](const int& v) { counter.total += v; });
        signal.addListener([&counter](const int& v) { counter.total += v; });
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration plain{}, dispatched{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int b = 0; b < kBatch; ++b) {
            for (auto& f : callables) f(1);
            benchmark::DoNotOptimize(counter.total);
        }
        const auto middle = Clock::now();
        for (int b = 0; b < kBatch; ++b) {
            signal.dispatch(1);
            benchmark::DoNotOptimize(counter.total);
        }
        const auto end = Clock::now();
        plain += middle - start;
        dispatched += end - middle;
    }
    // This is the number of passes, not of batches: 10 iterations give 40,960. The two figures
    // below are therefore nanoseconds per pass over all the listeners, so they grow with the
    // argument.
    const double batches = static_cast<double>(state.iterations()) * kBatch;
    state.counters["plain_ns"] = std::chrono::duration<double, std::nano>(plain).count() / batches;
    state.counters["dispatch_ns"] = std::chrono::duration<double, std::nano>(dispatched).count() / batches;
    // Both sums cover the same number of passes, so the ratio needs no division by it.
    state.counters["ratio"] = std::chrono::duration<double>(dispatched).count() / std::chrono::duration<double>(plain).count();
}
BENCHMARK(BM_DispatchOverPlainLoop)->Arg(1)->Arg(10)->Arg(100);

struct IStore {
    virtual ~IStore() = default;
    virtual void add(int v) = 0;
};
struct Store : IStore {
    long long total = 0;
    void add(int v) override { total += v; }
};
struct AddSignal : ioc::Signal<int> {};

class AddCommand : public ioc::Command<AddSignal> {
public:
    // Must run before execute, which uses store_ without a null check.
    void inject(ioc::Injector& in) override { store_ = in.get<IStore>(); }
    void execute(int v) override { store_->add(v); }

private:
    std::shared_ptr<IStore> store_;
};

class BenchContext : public ioc::Context {
protected:
    void mapBindings() override {
        // As a singleton, one Store gathers the total of all dispatches, and the get after the
        // timed loop reaches that same object.
        injectionBinder().bind<IStore>().to<Store>().toSingleton();
        commandBinder().bind<AddSignal>().to<AddCommand>();
    }
};

void BM_CommandDispatch(benchmark::State& state) {
    auto context = ioc::makeContext<BenchContext>();
    // Taken from the context, because an AddSignal constructed here would not be tied to the
    // command bound in mapBindings.
    auto signal = context->injectionBinder().get<AddSignal>();
    for (auto _ : state) signal->dispatch(1);
    benchmark::DoNotOptimize(context->injectionBinder().get<IStore>());
}
BENCHMARK(BM_CommandDispatch);

}  // namespace
