#pragma once
// A recycling scroll list: placed on the object that carries the engine's ScrollRect, it keeps
// only as many cell objects under the scroll content as cover the visible window plus
// `activePadding`, and while the player scrolls it moves cells from one end of the chain to the
// other, re-binding each to a new data index. The data comes from an IScrollerDelegate.
//
// Positions along the axis are distances from the content's head edge (top for a vertical list,
// bottom when reversed, left for a horizontal list, right when reversed) toward its tail.
// Cells are pooled inside the list: a reload returns the chain to the pool and rebuilds it from
// the head, so a list never makes more cells than its window needs.

#include <deque>

#include "CustomLayout/BaseLayoutCell.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "CustomLayout/LayoutSettings.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ScrollRect.h"

namespace CustomLayout {

class BaseLayoutController : public engine::Behaviour {
public:
    ~BaseLayoutController() override;

    const LayoutSettings& settings() const { return settings_; }
    Direction scrollDirection() const { return settings_.scrollDirection; }
    bool scrollReverse() const { return settings_.scrollReverse; }

    // The template cloned for every new cell; its root must carry a BaseLayoutCell.
    void setCellObject(engine::GameObject& cellObject) { cellObject_ = &cellObject; }
    engine::GameObject* cellObject() const { return cellObject_.get(); }

    // The data source; set it before the first reload. The list does not own it.
    void setListener(IScrollerDelegate* listener) { listener_ = listener; }

    // Rebuilds the list from the head after the data changed.
    void reload() { reloadData(true); }

    // Clones one cell into the pool ahead of need (waking the list first), so that a first reload
    // binds cells instead of cloning them all in its frame; false, doing nothing, once the pool and
    // the chain hold as many cells as a reload from the head fills the window with (cells of
    // getCellSize), or when the list cannot make cells.
    bool warmUp();

    // The live chain, head first, consecutive data indexes.
    const std::deque<BaseLayoutCell*>& cells() const { return cells_; }
    // Hidden cells waiting for reuse.
    std::size_t pooledCount() const { return pool_.size(); }
    // Cells this list has cloned from its template so far.
    std::size_t createdCount() const { return created_; }

    // Extent of the cell of `index` along the axis.
    virtual float getCellSize(int index) const;

    // The scroll view this list drives (null before wake-up or when missing).
    engine::ScrollRect* scrollRect() const { return scrollRect_.get(); }

protected:
    explicit BaseLayoutController(LayoutSettings settings) : settings_(settings) {}
    // A copy keeps the settings and the template; it wakes with an empty chain.
    BaseLayoutController(const BaseLayoutController& other);

    void awake() override;
    void onDestroy() override;
    void remapReferences(const engine::ReferenceMap& map) override;

    // With isReset, empties the chain into the pool and rebuilds from the head; otherwise
    // re-binds the live chain where it stands.
    void reloadData(bool isReset);

private:
    bool vertical() const { return settings_.scrollDirection == Direction::Vertical; }
    // Distances of a cell's head and tail edges from the content's head edge.
    float headOf(const BaseLayoutCell& cell) const;
    float tailOf(const BaseLayoutCell& cell) const;
    void placeHead(BaseLayoutCell& cell, float distance) const;
    void placeTail(BaseLayoutCell& cell, float distance) const;
    void setInsets(BaseLayoutCell& cell) const;
    float headPadding() const;
    float tailPadding() const;
    float scrollOffset() const;
    float viewportLength() const;
    float cellsHeadEdge() const;
    float cellsTailEdge() const;
    float activeHeadEdge() const { return scrollOffset() - settings_.activePadding; }
    float activeTailEdge() const { return scrollOffset() + viewportLength() + settings_.activePadding; }

    void onScrolled(engine::Vec2 position);
    void reuseCells(engine::Vec2 scrollVector);
    void fillCells();
    BaseLayoutCell* getCell();
    // A new cell cloned from the template, or null (logged).
    BaseLayoutCell* cloneCell();
    // The cells a reload from the head makes to cover the active window.
    std::size_t windowCellCount() const;
    bool createCell(int index);
    void updateCell(BaseLayoutCell& cell, int index);
    void updateCells();
    void moveCellFirstToLast();
    void moveCellLastToFirst();
    bool ready(const char* operation) const;

    LayoutSettings settings_;
    engine::Ref<engine::GameObject> cellObject_;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::RectTransform> content_;
    engine::ListenerId scrollHook_{};
    engine::Vec2 scrollPosition_{};
    std::deque<BaseLayoutCell*> pool_;
    std::deque<BaseLayoutCell*> cells_;
    IScrollerDelegate* listener_ = nullptr;
    std::size_t created_ = 0;
    // Scroll reports before the first reload build nothing.
    bool loaded_ = false;
};

}  // namespace CustomLayout
