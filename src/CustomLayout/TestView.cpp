/*
 * Feeds the grid from a list of numbers that grows with every fill. Waking fills the list, makes
 * this object the grid's listener and reloads it, while a later Reload only appends and reloads.
 */
#include "CustomLayout/TestView.h"

#include "log/Log.h"

namespace CustomLayout {

TestView::~TestView() = default;

void TestView::fill() {
    for (int i = 1; i <= kItemsPerFill; ++i) data_.push_back(i);
}

void TestView::awake() {
    fill();
    CustomGridLayout* grid = grid_.get();
    if (!grid) {
        logging::warn("TestView: no grid to feed; data kept without a reload");
        return;
    }
    grid->setListener(this);
    grid->reload();
}

void TestView::Reload() {
    fill();
    if (CustomGridLayout* grid = grid_.get()) {
        grid->reload();
    } else {
        logging::warn("TestView: reload without a grid");
    }
}

int TestView::getDataCount() {
    CustomGridLayout* grid = grid_.get();
    // The grid turns the item count into its own count: it is passed 398 after waking and 796
    // after one Reload.
    return grid ? grid->getDataCount(static_cast<int>(data_.size())) : 0;
}

void TestView::setCellContent(BaseLayoutCell& cell, int index) {
    (void)cell;
    (void)index;
}

void TestView::onDestroy() {
    // The grid must not call back into a destroyed delegate.
    if (CustomGridLayout* grid = grid_.get()) grid->setListener(nullptr);
    engine::Behaviour::onDestroy();
}

}  // namespace CustomLayout
