// Decoding a "GetPlayerInfo" answer of 500 owned cards (600 in the catalogue) and 10 decks into the live
// player model and the older card cache, beside simdjson's bare parse of the same text. Goal: parse plus
// decode at most twice the bare parse.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <string>
#include <vector>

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

// Times `step` (a parse plus decode of the answer text) against simdjson's bare parse in one process,
// interleaved, so a change of clock speed or load between two benchmarks does not show in the ratio.
template <class Step>
void overBareParse(benchmark::State& state, Step step) {
    const std::string& text = answerText();
    simdjson::dom::parser parser;
    using Clock = std::chrono::steady_clock;
    Clock::duration bare{}, full{};
    for (auto _ : state) {
        const auto start = Clock::now();
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
        const auto middle = Clock::now();
        if (!step(text)) state.SkipWithError("decode failed");
        const auto end = Clock::now();
        bare += middle - start;
        full += end - middle;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_parse_us"] = std::chrono::duration<double, std::micro>(bare).count() / n;
    state.counters["parse_and_decode_us"] = std::chrono::duration<double, std::micro>(full).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(full).count() / std::chrono::duration<double>(bare).count();
}

// Parse plus decode as the program does it, over the bare parse. Goal: ratio at most 2.
void BM_ParseAndDecodeOverBareParse(benchmark::State& state) {
    data::Player live;
    gm::Player older;
    overBareParse(state, [&](const std::string& text) { return decodeBoth(backend::Document::parse(text), live, older); });
}
BENCHMARK(BM_ParseAndDecodeOverBareParse)->Unit(benchmark::kMicrosecond);

// A floor for any decoder of records that own their text: a hand loop straight on simdjson's parsed answer
// that reads only the cards (nearly all of the text), twice as the two models do, into plain records with
// every card field, each list's cards in one vector, with no look-up by name, no checks and no error
// paths. Not the program: the figure to read the ratio above against.
struct FloorCard {
    std::string name, displayName, description, iconName, levelName, bowlingType, currencyType;
    std::int64_t level = 0, cardType = 0, cost = 0, skillPoints = 0;
};

void readFloorCard(simdjson::dom::object object, FloorCard& c) {
    for (const auto& field : object) {
        // Named, not bound: the lambdas capture the value, which clang 14 refuses for a binding.
        const std::string_view key = field.key;
        const simdjson::dom::element& v = field.value;
        const auto text = [&v](std::string& out) {
            std::string_view s;
            if (v.get(s) == simdjson::SUCCESS) out.assign(s);
        };
        const auto number = [&v](std::int64_t& out) {
            if (v.get(out) != simdjson::SUCCESS) out = 0;
        };
        switch (key.size()) {
        case 4:
            if (key == "name") text(c.name);
            else if (key == "cost") number(c.cost);
            break;
        case 5:
            if (key == "level") number(c.level);
            break;
        case 8:
            if (key == "iconName") text(c.iconName);
            else if (key == "cardType") number(c.cardType);
            break;
        case 9:
            if (key == "levelName") text(c.levelName);
            break;
        case 11:
            if (key == "displayName") text(c.displayName);
            else if (key == "description") text(c.description);
            else if (key == "bowlingType") text(c.bowlingType);
            else if (key == "skillPoints") number(c.skillPoints);
            break;
        case 12:
            if (key == "currencyType") text(c.currencyType);
            break;
        default:
            break;
        }
    }
}

// One model's cards: "cards" then "allCards", into one fresh vector.
std::vector<FloorCard> readFloorCards(simdjson::dom::element info) {
    std::vector<FloorCard> cards;
    simdjson::dom::array owned, all;
    if (info["cards"].get(owned) != simdjson::SUCCESS || info["allCards"].get(all) != simdjson::SUCCESS) return cards;
    cards.resize(owned.size() + all.size());
    std::size_t i = 0;
    for (const simdjson::dom::array& list : {owned, all}) {
        for (simdjson::dom::element entry : list) {
            simdjson::dom::object object;
            if (entry.get(object) == simdjson::SUCCESS) readFloorCard(object, cards[i]);
            ++i;
        }
    }
    return cards;
}

void BM_FloorParseAndDecodeOverBareParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    overBareParse(state, [&](const std::string& text) {
        simdjson::dom::element answer;
        if (parser.parse(text).get(answer) != simdjson::SUCCESS) return false;
        const auto live = readFloorCards(answer["playerInfo"].value_unsafe());
        const auto older = readFloorCards(answer["playerInfo"].value_unsafe());
        benchmark::DoNotOptimize(live.data());
        benchmark::DoNotOptimize(older.data());
        return !live.empty() && !older.empty();
    });
}
BENCHMARK(BM_FloorParseAndDecodeOverBareParse)->Unit(benchmark::kMicrosecond);

}  // namespace
