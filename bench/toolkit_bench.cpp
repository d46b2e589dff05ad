// The recycling list: the cost of one scroll step and the cells alive, for 100, 10,000 and
// 1,000,000 items side by side; and opening a 100,000-item list against building one cell
// object per item, in the same run.

#include <benchmark/benchmark.h>

#include <string>

#include "CustomLayout/BaseLayoutCell.h"
#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "CustomLayout/RecyclingListBuilder.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace {

using namespace CustomLayout;

class Row : public BaseLayoutCell {};

// A data source of `count` items; each fill writes the item's label, as a list panel does.
class Items : public IScrollerDelegate {
public:
    explicit Items(int n) : count(n) {}
    int count;
    int getDataCount() override { return count; }
    void setCellContent(BaseLayoutCell& cell, int index) override {
        cell.gameObject().getComponentInChildren<engine::Text>(true)->setText("item " + std::to_string(index));
    }
};

const LayoutSettings settings{Direction::Vertical, false, 200.f, 20.f, {10, 10, 10, 10}, 100.f};

struct Board {
    engine::Runtime runtime;
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    engine::GameObject& rowTemplate = canvas.addUiChild("RowTemplate");
    Board() {
        canvas.addComponent<engine::Canvas>();
        rowTemplate.rectTransform()->setSizeDelta({680.f, 200.f});
        rowTemplate.addComponent<Row>();
        rowTemplate.addUiChild("Label").addComponent<engine::Text>();
        rowTemplate.setActive(false);
    }
    CustomVerticalLayout& openList(Items& items) {
        auto& list = buildRecyclingList<CustomVerticalLayout>(canvas, "List", {680.f, 1200.f}, rowTemplate, settings);
        list.setListener(&items);
        list.reload();
        return list;
    }
};

// One frame in which the player's list moved by 37 px, sweeping 200 steps down and back up
// around the middle of the list.
void BM_ScrollStep(benchmark::State& state) {
    Board board;
    Items items(static_cast<int>(state.range(0)));
    CustomVerticalLayout& list = board.openList(items);
    engine::RectTransform& content = *list.scrollRect()->content();
    const double hidden = content.size().y - 1200.0;
    const double middle = hidden / 2.0 - 3700.0;
    content.setAnchoredPosition({0.f, static_cast<float>(middle)});
    board.runtime.step(1.f / 60.f);  // reaching the middle once re-binds the chain there
    int step = 0;
    for (auto _ : state) {
        const int phase = step % 400;
        const double offset = middle + 37.0 * (phase < 200 ? phase : 400 - phase);
        content.setAnchoredPosition({0.f, static_cast<float>(offset)});
        board.runtime.step(1.f / 60.f);
        ++step;
    }
    state.counters["items"] = static_cast<double>(state.range(0));
    state.counters["live_cells"] = static_cast<double>(list.cells().size() + list.pooledCount());
    state.counters["cells_made"] = static_cast<double>(list.createdCount());
}
BENCHMARK(BM_ScrollStep)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// Building the list object and its first reload over 100,000 items.
void BM_OpenRecyclingList(benchmark::State& state) {
    Board board;
    Items items(static_cast<int>(state.range(0)));
    std::size_t cells = 0;
    for (auto _ : state) {
        CustomVerticalLayout& list = board.openList(items);
        cells = list.cells().size();
        state.PauseTiming();
        list.gameObject().destroyImmediate();
        state.ResumeTiming();
    }
    state.counters["live_cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenRecyclingList)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The same 100,000 items with one cell object per item, each bound and placed once.
void BM_BuildObjectPerItem(benchmark::State& state) {
    Board board;
    Items items(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::GameObject& content = board.canvas.addUiChild("Content");
        for (int i = 0; i < items.count; ++i) {
            engine::GameObject& cell = engine::GameObject::instantiate(board.rowTemplate, &content, false);
            auto* row = cell.getComponent<Row>();
            row->setTop(-220.f * static_cast<float>(i));
            items.setCellContent(*row, i);
            cell.setActive(true);
        }
        state.PauseTiming();
        content.destroyImmediate();
        state.ResumeTiming();
    }
    state.counters["live_cells"] = static_cast<double>(items.count);
}
BENCHMARK(BM_BuildObjectPerItem)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
