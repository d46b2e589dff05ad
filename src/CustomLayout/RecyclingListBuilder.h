#pragma once
// Builds the object tree of a recycling list: a UI object of the given size with a hit area
// (so a drag scrolls it), a ScrollRect, a "Content" child, and the layout behaviour on top.
//
//     auto& list = CustomLayout::buildRecyclingList<CustomLayout::CustomVerticalLayout>(
//         panel, "FriendsList", {680.f, 900.f}, rowTemplate, settings);
//     list.setListener(&myDelegate);
//     list.reload();

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Vec2.h"

namespace CustomLayout {

// The list object: centred in `parent`, `size` reference pixels, with a ScrollRect whose
// content is its child "Content".
engine::GameObject& buildScrollView(engine::GameObject& parent, std::string name, engine::Vec2 size);

// A scroll view with a `Layout` (constructed from `layoutArgs`) cloning `cellTemplate`.
template <class Layout, class... Args>
Layout& buildRecyclingList(engine::GameObject& parent, std::string name, engine::Vec2 size,
                           engine::GameObject& cellTemplate, Args&&... layoutArgs) {
    engine::GameObject& view = buildScrollView(parent, std::move(name), size);
    Layout& layout = view.addComponent<Layout>(std::forward<Args>(layoutArgs)...);
    layout.setCellObject(cellTemplate);
    return layout;
}

}  // namespace CustomLayout
