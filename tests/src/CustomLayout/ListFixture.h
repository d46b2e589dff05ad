#pragma once
// A recycling list on a 720 x 1280 canvas, fed by a list of item names, with helpers that read
// the chain as (index, head distance, shown) rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomLayout/BaseLayoutCell.h"
#include "CustomLayout/BaseLayoutController.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "CustomLayout/RecyclingListBuilder.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace testlist {

// A cell showing its item's name in a label.
class NameCell : public CustomLayout::BaseLayoutCell {
public:
    NameCell() = default;
    NameCell(const NameCell&) = default;
};

// Items by name; counts fills.
class Names : public CustomLayout::IScrollerDelegate {
public:
    std::vector<std::string> items;
    int fills = 0;
    int getDataCount() override { return static_cast<int>(items.size()); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override {
        ++fills;
        cell.gameObject().getComponentInChildren<engine::Text>(true)->setText(items.at(static_cast<std::size_t>(index)));
    }
    void resize(int n) {
        items.clear();
        for (int i = 0; i < n; ++i) items.push_back("item " + std::to_string(i));
    }
};

struct Row {
    int index;
    float head;
    bool shown;
    bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.index << ", " << r.head << ", " << (r.shown ? "shown" : "hidden") << "}";
}

class ListFixture : public ::testing::Test {
protected:
    ListFixture() {
        canvas.addComponent<engine::Canvas>();
        cellTemplate.rectTransform()->setSizeDelta({300.f, 150.f});
        cellTemplate.addComponent<NameCell>();
        cellTemplate.addUiChild("Label").addComponent<engine::Text>();
        cellTemplate.setActive(false);
    }

    template <class Layout, class... Args>
    Layout& build(engine::Vec2 viewport, Args&&... args) {
        Layout& layout = CustomLayout::buildRecyclingList<Layout>(canvas, "List", viewport, cellTemplate,
                                                                  std::forward<Args>(args)...);
        layout.setListener(&names);
        list = &layout;
        return layout;
    }

    engine::RectTransform& content() { return *list->scrollRect()->content(); }

    // Head distance of a cell from the content's head edge, read from its rectangle.
    float headOf(const CustomLayout::BaseLayoutCell& c) const {
        const auto& s = list->settings();
        if (s.scrollDirection == CustomLayout::Direction::Vertical) return s.scrollReverse ? c.bottom() : -c.top();
        return s.scrollReverse ? -c.right() : c.left();
    }

    std::vector<Row> rows() const {
        std::vector<Row> out;
        for (const auto* c : list->cells()) out.push_back({c->dataIndex, headOf(*c), c->gameObject().activeSelf()});
        return out;
    }

    // Moves the content so the viewport's head edge lies `offset` past the content's head,
    // then runs a frame so the scroll view reports the move.
    void scrollTo(float offset) {
        const auto& s = list->settings();
        engine::RectTransform& c = content();
        if (s.scrollDirection == CustomLayout::Direction::Vertical) {
            c.setAnchoredPosition({0.f, s.scrollReverse ? c.size().y - offset : offset});
        } else {
            c.setAnchoredPosition({s.scrollReverse ? offset - c.size().x : -offset, 0.f});
        }
        runtime.step(0.016f);
    }

    engine::Runtime runtime;
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    engine::GameObject& cellTemplate = canvas.addUiChild("CellTemplate");
    Names names;
    CustomLayout::BaseLayoutController* list = nullptr;
};

}  // namespace testlist
