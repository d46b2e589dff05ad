// What the client's writes of small files cost the frame thread: a durable request and a preferences
// change, each handed to the file writer (the writer's syncs run on its own thread; the queue is drained
// outside the timing now and then, so it stays as short as a frame would leave it). Run on the disk that
// holds the data folder: BENCH_FOLDER, else the temporary folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "backend/DurableQueue.h"
#include "engine/FileWriter.h"
#include "engine/Preferences.h"

namespace {

std::filesystem::path scratchFolder(const char* name) {
    const char* base = std::getenv("BENCH_FOLDER");
    std::random_device random;
    auto folder = std::filesystem::path(base != nullptr && *base != '\0' ? base : std::filesystem::temp_directory_path()) /
                  (std::string("stumpwell-bench-") + name + "-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

void DurableRequestHandedToTheWriter(benchmark::State& state) {
    const auto folder = scratchFolder("queue");
    backend::DurableQueue queue(folder, device::SecretKey::generate());
    backend::Request request = backend::Request::challengeEvent("PlayCard", "challenge-1")
                                   .with("card", "bat_cut")
                                   .with("turnCount", std::int64_t{3})
                                   .markDurable();
    request.id = "0123456789abcdef0123456789abcdef";
    std::uint64_t sequence = 1;
    for (auto _ : state) {
        // A caller waits for the outcome, as the client does, so the removal never cancels the write.
        benchmark::DoNotOptimize(queue.save(backend::DurableRecord{sequence, request, "player-1"}, [](bool) {}));
        queue.remove(sequence++);
        if (sequence % 32 == 0) {
            state.PauseTiming();
            queue.flush();
            state.ResumeTiming();
        }
    }
    queue.flush();
    std::filesystem::remove_all(folder);
}
BENCHMARK(DurableRequestHandedToTheWriter)->Unit(benchmark::kMicrosecond);

void PreferencesChangeHandedToTheWriter(benchmark::State& state) {
    const auto folder = scratchFolder("prefs");
    {
        engine::Preferences prefs(folder);
        for (int i = 0; i < 40; ++i) prefs.setString("key" + std::to_string(i), "a value of some length");
        int n = 0;
        for (auto _ : state) {
            prefs.setInt("SessionCount", ++n);
            benchmark::DoNotOptimize(prefs.save());
        }
        prefs.flush();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PreferencesChangeHandedToTheWriter)->Unit(benchmark::kMicrosecond);

}  // namespace
