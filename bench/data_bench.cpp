// Decoding a "GetPlayerInfo" answer of 500 owned cards (600 in the catalogue) and 10 decks into the live
// player model and the older card cache, beside simdjson's bare parse of the same text. Goal: parse plus
// decode at most twice the bare parse.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <string>

#include "../tests/src/data/PlayerInfoSample.h"
#include "backend/Document.h"
#include "data/Player.h"
#include "gamemodels/Player.h"
#include "log/Log.h"

namespace {

namespace data = com::tarnwickgames::data;
namespace gm = com::tarnwickgames::gamemodels;

const std::string& answerText() {
    static const std::string text =
        stumpwell::sample::playerInfoAnswer({.ownedCards = 500, .lockedCards = 100, .decks = 10, .deckSize = 12}).dump();
    return text;
}

// What the player-record command does with an answer: read "playerInfo" into the live model and the whole
// script data into the older cache.
bool decodeBoth(const backend::Document& doc, data::Player& live, gm::Player& older) {
    const auto info = doc.getDocument("playerInfo");
    return info && live.fill(info->view()).ok() && older.fill(doc.view()).ok();
}

// The reference: simdjson's DOM parser on the same text, its buffers reused as a long-lived parser would.
void BM_SimdjsonParse(benchmark::State& state) {
    const std::string& text = answerText();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMicrosecond);

// The answer document's parse alone.
void BM_DocumentParse(benchmark::State& state) {
    const std::string& text = answerText();
    for (auto _ : state) {
        backend::Document doc = backend::Document::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DocumentParse)->Unit(benchmark::kMicrosecond);

// nlohmann-json's parse of the same text, for comparison with what the documents used before.
void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = answerText();
    for (auto _ : state) {
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMicrosecond);

// Decode alone, from a parsed document, so its share of the full step reads directly.
void BM_DecodeLive(benchmark::State& state) {
    const backend::Document doc = backend::Document::parse(answerText());
    const auto info = doc.getDocument("playerInfo");
    data::Player live;
    for (auto _ : state) {
        if (!live.fill(info->view()).ok()) state.SkipWithError("live fill failed");
    }
}
BENCHMARK(BM_DecodeLive)->Unit(benchmark::kMicrosecond);

void BM_DecodeOlder(benchmark::State& state) {
    const backend::Document doc = backend::Document::parse(answerText());
    gm::Player older;
    for (auto _ : state) {
        if (!older.fill(doc.view()).ok()) state.SkipWithError("older fill failed");
    }
}
BENCHMARK(BM_DecodeOlder)->Unit(benchmark::kMicrosecond);

void BM_ParseAndDecodeBoth(benchmark::State& state) {
    const std::string& text = answerText();
    data::Player live;
    gm::Player older;
    for (auto _ : state) {
        if (!decodeBoth(backend::Document::parse(text), live, older)) state.SkipWithError("fill failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndDecodeBoth)->Unit(benchmark::kMicrosecond);

// Parse plus decode against the bare parse in one process, interleaved, so a change of clock speed or
// load between two benchmarks does not show in the ratio. Goal: ratio at most 2.
void BM_ParseAndDecodeOverBareParse(benchmark::State& state) {
    const std::string& text = answerText();
    simdjson::dom::parser parser;
    data::Player live;
    gm::Player older;
    using Clock = std::chrono::steady_clock;
    Clock::duration bare{}, full{};
    for (auto _ : state) {
        const auto start = Clock::now();
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
        const auto middle = Clock::now();
        if (!decodeBoth(backend::Document::parse(text), live, older)) state.SkipWithError("fill failed");
        const auto end = Clock::now();
        bare += middle - start;
        full += end - middle;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_parse_us"] = std::chrono::duration<double, std::micro>(bare).count() / n;
    state.counters["parse_and_decode_us"] = std::chrono::duration<double, std::micro>(full).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(full).count() / std::chrono::duration<double>(bare).count();
}
BENCHMARK(BM_ParseAndDecodeOverBareParse)->Unit(benchmark::kMicrosecond);

}  // namespace
