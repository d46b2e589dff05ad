/*
 * Shows a long list through a short chain of cells that is recycled as the scroll view moves.
 * awake() prepares the content and subscribes to scroll reports; reloadData() sizes the content,
 * pools the chain and sends a scroll report itself, and onScrolled() answers by recycling and then
 * filling. The logic works in distances from the head edge, and a few geometry helpers turn these
 * into x or y for the four direction and reverse combinations. A reload needs both the content
 * found by awake() and a data source.
 */
#include "CustomLayout/BaseLayoutController.h"

#include <string>

#include "engine/ReferenceMap.h"
#include "log/Log.h"

namespace CustomLayout {

using engine::Vec2;

// The data source, scroll hook, pool and chain are left at their defaults. Copying the raw cell
// pointers would make two lists move the same cells, and the copy needs its own setListener()
// before it can reload.
BaseLayoutController::BaseLayoutController(const BaseLayoutController& other)
    : engine::Behaviour(other), settings_(other.settings_), cellObject_(other.cellObject_) {}

BaseLayoutController::~BaseLayoutController() {
    // The listener captures this, so it must not outlive the list. onDestroy() does the same
    // removal and then clears the id, which leaves nothing to remove here a second time.
    if (engine::ScrollRect* scroll = scrollRect_.get(); scroll && scrollHook_) scroll->onValueChanged.removeListener(scrollHook_);
}

void BaseLayoutController::remapReferences(const engine::ReferenceMap& map) { cellObject_ = map(cellObject_); }

float BaseLayoutController::getCellSize(int) const { return settings_.defaultCellSize; }

void BaseLayoutController::awake() {
    rectTransform_ = gameObject().rectTransform();
    scrollRect_ = gameObject().getComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = scrollRect_.get();
    if (!rectTransform_ || !scroll || !scroll->content()) {
        logging::error("recycling list '" + gameObject().name() +
                       "' needs a layout rectangle and a scroll view with content; it stays empty");
        // content_ stays null on this path, and that is what ready(), warmUp() and onScrolled()
        // test before doing any work.
        return;
    }
    content_ = scroll->content();
    scroll->setVertical(vertical());
    scroll->setHorizontal(!vertical());

    // The anchors pin the content to its head side and stretch it across the other axis.
    // createCell() copies them to the cells, and reloadData() uses the minimum as the normalized
    // scroll position of the head, so a change here affects both.
    Vec2 min, max;
    if (vertical()) {
        min = settings_.scrollReverse ? Vec2{0.f, 0.f} : Vec2{0.f, 1.f};
        max = settings_.scrollReverse ? Vec2{1.f, 0.f} : Vec2{1.f, 1.f};
    } else {
        min = settings_.scrollReverse ? Vec2{1.f, 0.f} : Vec2{0.f, 0.f};
        max = settings_.scrollReverse ? Vec2{1.f, 1.f} : Vec2{0.f, 1.f};
    }
    // Every position below is measured from the content's top-left pivot.
    content_->setPivot({0.f, 1.f});
    content_->setAnchors(min, max);
    content_->setAnchoredPosition({0.f, 0.f});
    // Zero across the scroll axis makes the stretched content exactly as wide as its parent; the
    // length along the axis is set by reloadData().
    content_->setSizeDelta({0.f, 0.f});
    scrollHook_ = scroll->onValueChanged.addListener([this](Vec2 position) { onScrolled(position); });
}

void BaseLayoutController::onDestroy() {
    if (engine::ScrollRect* scroll = scrollRect_.get(); scroll && scrollHook_) scroll->onValueChanged.removeListener(scrollHook_);
    scrollHook_ = {};
}

bool BaseLayoutController::ready(const char* operation) const {
    if (!content_) {
        logging::error(std::string("recycling list '") + gameObject().name() + "': " + operation +
                       " before a scroll view with content was found");
        return false;
    }
    if (!listener_) {
        logging::error(std::string("recycling list '") + gameObject().name() + "': " + operation + " without a data source");
        return false;
    }
    return true;
}

// --- geometry --------------------------------------------------------------------------------

float BaseLayoutController::headOf(const BaseLayoutCell& cell) const {
    // y grows upward, so a list that runs down from the top negates it: a cell with top -120 and
    // bottom -200 has head 120 and tail 200. A reversed vertical list starts at the bottom, where
    // y already grows toward the tail.
    if (vertical()) return settings_.scrollReverse ? cell.bottom() : -cell.top();
    return settings_.scrollReverse ? -cell.right() : cell.left();
}

float BaseLayoutController::tailOf(const BaseLayoutCell& cell) const {
    if (vertical()) return settings_.scrollReverse ? cell.top() : -cell.bottom();
    return settings_.scrollReverse ? -cell.left() : cell.right();
}

// Inverse of headOf(). The edge setters zero the cross-axis coordinate, so each placement has to
// be followed by setInsets().
void BaseLayoutController::placeHead(BaseLayoutCell& cell, float d) const {
    if (vertical()) settings_.scrollReverse ? cell.setBottom(d) : cell.setTop(-d);
    else settings_.scrollReverse ? cell.setRight(-d) : cell.setLeft(d);
}

void BaseLayoutController::placeTail(BaseLayoutCell& cell, float d) const {
    if (vertical()) settings_.scrollReverse ? cell.setTop(d) : cell.setBottom(-d);
    else settings_.scrollReverse ? cell.setLeft(-d) : cell.setRight(d);
}

void BaseLayoutController::setInsets(BaseLayoutCell& cell) const {
    const LayoutPadding& p = settings_.contentPadding;
    if (vertical()) cell.setOffsetHorizontal(static_cast<float>(p.left), static_cast<float>(p.right));
    else cell.setOffsetVertical(static_cast<float>(p.top), static_cast<float>(p.bottom));
}

float BaseLayoutController::headPadding() const {
    const LayoutPadding& p = settings_.contentPadding;
    if (vertical()) return static_cast<float>(settings_.scrollReverse ? p.bottom : p.top);
    return static_cast<float>(settings_.scrollReverse ? p.right : p.left);
}

float BaseLayoutController::tailPadding() const {
    const LayoutPadding& p = settings_.contentPadding;
    if (vertical()) return static_cast<float>(settings_.scrollReverse ? p.top : p.bottom);
    return static_cast<float>(settings_.scrollReverse ? p.left : p.right);
}

float BaseLayoutController::scrollOffset() const {
    const engine::RectTransform& c = *content_;
    const Vec2 at = c.anchoredPosition();
    // The pivot is at the top-left even when the content is anchored at the bottom, so a reversed
    // list at rest has y equal to the content height. With height 1000, y = 1000 gives offset 0
    // and y = 800 gives 200.
    if (vertical()) return settings_.scrollReverse ? c.size().y - at.y : at.y;
    return settings_.scrollReverse ? c.size().x + at.x : -at.x;
}

float BaseLayoutController::viewportLength() const {
    const Vec2 size = rectTransform_->size();
    return vertical() ? size.y : size.x;
}

float BaseLayoutController::cellsHeadEdge() const { return cells_.empty() ? headPadding() : headOf(*cells_.front()); }

float BaseLayoutController::cellsTailEdge() const { return cells_.empty() ? tailPadding() : tailOf(*cells_.back()); }

// --- cells ------------------------------------------------------------------------------------

void BaseLayoutController::updateCell(BaseLayoutCell& cell, int index) {
    // The index is stored even when it lies outside the data, so neighbours can go on counting
    // from a placeholder.
    cell.dataIndex = index;
    const bool inRange = index >= 0 && index < listener_->getDataCount();
    if (inRange) {
        // The size is set before the content is bound, and callers place the cell only after this
        // method, because the edge setters compute from the current extent.
        if (vertical()) cell.setHeight(getCellSize(index));
        else cell.setWidth(getCellSize(index));
        listener_->setCellContent(cell, index);
    }
    // Shown or hidden last, after the content was set; placeholders keep their old extent.
    if (cell.gameObject().activeSelf() != inRange) cell.gameObject().setActive(inRange);
}

BaseLayoutCell* BaseLayoutController::getCell() {
    if (!pool_.empty()) {
        BaseLayoutCell* cell = pool_.front();
        pool_.pop_front();
        return cell;
    }
    return cloneCell();
}

BaseLayoutCell* BaseLayoutController::cloneCell() {
    engine::GameObject* original = cellObject_.get();
    if (!original) {
        logging::error("recycling list '" + gameObject().name() + "' has no cell template");
        return nullptr;
    }
    if (!original->getComponent<BaseLayoutCell>() || !original->rectTransform()) {
        logging::error("recycling list '" + gameObject().name() + "': cell template '" + original->name() +
                       "' is not a UI object with a layout cell");
        return nullptr;
    }
    engine::GameObject& copy = engine::GameObject::instantiate(*original, &content_->gameObject(), false);
    ++created_;
    return copy.getComponent<BaseLayoutCell>();
}

std::size_t BaseLayoutController::windowCellCount() const {
    // The walk of fillCells from the head, with the scroll at the head.
    const float windowTail = viewportLength() + settings_.activePadding;
    float tail = headPadding() + getCellSize(0);
    std::size_t count = 1;
    // With a viewport of 300, head padding 10, cells of 100, spacing 10 and no active padding, the
    // tail goes 110, 220, 330, giving 3 cells. The data count is not consulted, so an override of
    // getCellSize() can be asked for indexes past the data.
    while (windowTail >= tail + settings_.spacing) {
        const float next = tail + settings_.spacing + getCellSize(static_cast<int>(count));
        if (!(next > tail)) break;  // sizes that never cover the window: fillCells reports them
        tail = next;
        ++count;
    }
    return count;
}

bool BaseLayoutController::warmUp() {
    // One call makes at most one cell, so a caller can spread the cloning over several frames by
    // repeating it until it returns false.
    if (!isAwake()) wake();
    if (!content_ || cells_.size() + pool_.size() >= windowCellCount()) return false;
    BaseLayoutCell* cell = cloneCell();
    if (!cell) return false;
    // Pooled as a reload pools the chain: hidden until a reload binds it.
    cell->gameObject().setActive(false);
    pool_.push_back(cell);
    return true;
}

bool BaseLayoutController::createCell(int index) {
    BaseLayoutCell* cell = getCell();
    if (!cell) return false;
    // Sharing the content's anchors makes cell edges count from the content's head edge. It also
    // makes the two anchor lines coincide along the scroll axis, so that the size delta set by
    // updateCell() is the real extent.
    cell->setAnchors(content_->anchorMin(), content_->anchorMax());
    if (cell->gameObject().parent() != &content_->gameObject()) cell->gameObject().setParent(&content_->gameObject(), false);
    updateCell(*cell, index);
    if (cells_.empty()) placeHead(*cell, headPadding());
    else placeHead(*cell, cellsTailEdge() + settings_.spacing);
    setInsets(*cell);
    cells_.push_back(cell);
    return true;
}

void BaseLayoutController::fillCells() {
    if (cells_.empty() && !createCell(0)) return;
    // The end of the data does not stop the loop: indexes past it become hidden placeholders that
    // keep the chain covering the window. The test includes equality, so a window tail of 300 with
    // a chain tail of 290 and spacing 10 still adds a cell.
    while (activeTailEdge() >= cellsTailEdge() + settings_.spacing) {
        const float before = cellsTailEdge();
        if (!createCell(cells_.back()->dataIndex + 1)) return;
        // A cell extent plus spacing that is not above zero would never cover the window.
        if (!(cellsTailEdge() > before)) {
            logging::error("recycling list '" + gameObject().name() + "': cell size " +
                           std::to_string(vertical() ? cells_.back()->height() : cells_.back()->width()) +
                           " plus spacing " + std::to_string(settings_.spacing) +
                           " is not above 0; filling stopped");
            return;
        }
    }
}

void BaseLayoutController::moveCellFirstToLast() {
    if (cells_.empty()) return;
    BaseLayoutCell* cell = cells_.front();
    const BaseLayoutCell* last = cells_.back();
    // Index and position are read before updateCell(), because in a chain of one cell the first
    // and the last are the same object and the update would change both.
    const int index = last->dataIndex + 1;
    const float head = tailOf(*last) + settings_.spacing;
    updateCell(*cell, index);
    placeHead(*cell, head);
    setInsets(*cell);
    cells_.pop_front();
    cells_.push_back(cell);
}

void BaseLayoutController::moveCellLastToFirst() {
    if (cells_.empty()) return;
    BaseLayoutCell* cell = cells_.back();
    const BaseLayoutCell* first = cells_.front();
    // The index may drop below 0, in which case updateCell() turns the cell into a hidden
    // placeholder.
    const int index = first->dataIndex - 1;
    const float tail = headOf(*first) - settings_.spacing;
    updateCell(*cell, index);
    placeTail(*cell, tail);
    setInsets(*cell);
    cells_.pop_back();
    cells_.push_front(cell);
}

void BaseLayoutController::reuseCells(Vec2 scrollVector) {
    if (cells_.empty()) return;
    if (settings_.scrollReverse) scrollVector = -scrollVector;
    // Only the sign matters. Normalized y is 1 at the top and falls on the way down, so going from
    // 1.0 to 0.8 gives +0.2, toward the tail; a reversed list has had its vector flipped first.
    const float component = vertical() ? -scrollVector.y : scrollVector.x;
    // A cell is measured by its own extent (a placeholder keeps the extent of whatever it showed
    // last), and the tail test is strict: a cell whose head touches the window's tail is one that
    // fillCells would make again, so moving it away would grow the chain at every such scroll.
    if (component > 0.f) {
        // Toward the tail: cells wholly before the window go to the end.
        while (activeHeadEdge() >= tailOf(*cells_.front())) {
            // Cells move one step at a time and each step inside the data binds content, so a long
            // jump binds the indexes it passes over as well.
            const float before = cellsHeadEdge();
            moveCellFirstToLast();
            if (!(cellsHeadEdge() > before)) break;  // a step that does not advance (bad sizes)
        }
    } else if (component < 0.f) {
        // Toward the head: cells wholly past the window go to the front.
        while (activeTailEdge() < headOf(*cells_.back())) {
            // The chain's tail edge has to fall with each step, otherwise the loop would never
            // end.
            const float before = cellsTailEdge();
            moveCellLastToFirst();
            if (!(cellsTailEdge() < before)) break;
        }
    }
}

void BaseLayoutController::onScrolled(Vec2 position) {
    if (!loaded_ || !content_ || !listener_) return;
    // Recycling comes before filling, so cells that have left the window are moved to the other
    // end first and new ones are taken only for what remains uncovered.
    reuseCells(position - scrollPosition_);
    fillCells();
    scrollPosition_ = position;
}

void BaseLayoutController::updateCells() {
    if (cells_.empty()) return;
    // The first cell keeps its index and the rest are numbered and laid out from it. Checking each
    // index against the current count hides cells whose data has gone and shows placeholders that
    // now have data.
    updateCell(*cells_.front(), cells_.front()->dataIndex);
    for (std::size_t i = 1; i < cells_.size(); ++i) {
        BaseLayoutCell& cell = *cells_[i];
        const BaseLayoutCell& previous = *cells_[i - 1];
        updateCell(cell, previous.dataIndex + 1);
        placeHead(cell, tailOf(previous) + settings_.spacing);
        setInsets(cell);
    }
}

void BaseLayoutController::reloadData(bool isReset) {
    if (!ready("reload")) return;
    // Must be set before the scroll report at the end, which onScrolled() would otherwise ignore.
    loaded_ = true;
    const int count = listener_->getDataCount();
    // Summed in double: a float sum over a million cells drifts by whole cells.
    double length = 0.0;
    for (int i = 0; i < count; ++i) {
        length += getCellSize(i);
        // Spacing lies only between cells: three cells of 100 with spacing 10 and padding 5 + 5
        // give 330.
        if (i > 0) length += settings_.spacing;
    }
    const LayoutPadding& p = settings_.contentPadding;
    length += vertical() ? p.top + p.bottom : p.left + p.right;
    const double view = viewportLength();
    // The content is never shorter than the viewport, even with no data.
    if (length <= view) length = view;
    const Vec2 size = content_->sizeDelta();
    content_->setSizeDelta(vertical() ? Vec2{size.x, static_cast<float>(length)} : Vec2{static_cast<float>(length), size.y});

    if (!isReset) {
        // An empty chain passes through updateCells() untouched, and fillCells() then starts it at
        // index 0.
        updateCells();
        fillCells();
        return;
    }
    // Cells already pooled stay pooled (dropping them would leave hidden objects piling up,
    // destroying them would only clone them again when the window grows); the chain joins them.
    for (BaseLayoutCell* cell : cells_) {
        cell->gameObject().setActive(false);
        pool_.push_back(cell);
    }
    // Has to happen before the report below; otherwise the same cells would be in the pool and in
    // the chain at once.
    cells_.clear();
    engine::ScrollRect& scroll = *scrollRect_;
    scroll.setNormalizedPosition(content_->anchorMin());
    // Sent explicitly so that the rebuild does not depend on the position having changed:
    // onScrolled() finds an empty chain and fills it from the head.
    scroll.onValueChanged.invoke(scroll.normalizedPosition());
}

}  // namespace CustomLayout
