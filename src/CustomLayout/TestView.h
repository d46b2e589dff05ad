#pragma once
// A sample feed for the grid layout: 1 to 398 as its data, appended again on every Reload().
// It fills no cell content; it exists to exercise the grid's row counting and reloads.

#include <vector>

#include "CustomLayout/CustomGridLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace CustomLayout {

class TestView : public engine::Behaviour, public IScrollerDelegate {
public:
    // Items added by each fill.
    static constexpr int kItemsPerFill = 398;

    ~TestView() override;

    // The grid this view feeds; set it before the view wakes.
    void setGrid(CustomGridLayout* grid) { grid_ = grid; }
    CustomGridLayout* grid() const { return grid_.get(); }

    // The items handed to the grid.
    const std::vector<int>& data() const { return data_; }

    // Appends 1 to 398 once more and reloads the grid.
    void Reload();

    // The grid's row count for the current items (0 without a grid).
    int getDataCount() override;
    // Sets nothing: the sample cells keep their template look.
    void setCellContent(BaseLayoutCell& cell, int index) override;

protected:
    // Fills the data, becomes the grid's delegate and reloads it.
    void awake() override;
    void onDestroy() override;

private:
    void fill();

    engine::Ref<CustomGridLayout> grid_;
    std::vector<int> data_;
};

}  // namespace CustomLayout
