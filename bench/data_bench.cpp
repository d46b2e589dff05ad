// Decoding a "GetPlayerInfo" answer of 500 owned cards (600 in the catalogue) and 10 decks into the live
// player model and the older card cache, beside the bare JSON parse of the same text. Goal: the decode adds
// at most half of the parse time.

#include <benchmark/benchmark.h>

#include <string>

#include "../tests/src/data/PlayerInfoSample.h"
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

void BM_Parse(benchmark::State& state) {
    const std::string& text = answerText();
    for (auto _ : state) {
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMicrosecond);

// Decode alone, from a parsed document, so its share of the full step reads directly.
void BM_DecodeLive(benchmark::State& state) {
    const nlohmann::json doc = nlohmann::json::parse(answerText());
    data::Player live;
    for (auto _ : state) {
        if (!live.fill(doc["playerInfo"]).ok()) state.SkipWithError("live fill failed");
    }
}
BENCHMARK(BM_DecodeLive)->Unit(benchmark::kMicrosecond);

void BM_DecodeOlder(benchmark::State& state) {
    const nlohmann::json doc = nlohmann::json::parse(answerText());
    gm::Player older;
    for (auto _ : state) {
        if (!older.fill(doc).ok()) state.SkipWithError("older fill failed");
    }
}
BENCHMARK(BM_DecodeOlder)->Unit(benchmark::kMicrosecond);

void BM_DecodeBoth(benchmark::State& state) {
    const nlohmann::json doc = nlohmann::json::parse(answerText());
    data::Player live;
    gm::Player older;
    for (auto _ : state) {
        if (!live.fill(doc["playerInfo"]).ok() || !older.fill(doc).ok()) state.SkipWithError("fill failed");
    }
}
BENCHMARK(BM_DecodeBoth)->Unit(benchmark::kMicrosecond);

// What the player-record command does: parse the answer and fill both models.
void BM_ParseAndDecodeBoth(benchmark::State& state) {
    const std::string& text = answerText();
    data::Player live;
    gm::Player older;
    for (auto _ : state) {
        const nlohmann::json doc = nlohmann::json::parse(text);
        if (!live.fill(doc["playerInfo"]).ok() || !older.fill(doc).ok()) state.SkipWithError("fill failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndDecodeBoth)->Unit(benchmark::kMicrosecond);

}  // namespace
