#pragma once
// Rows made from a template under a container, for the panels that add a row per record without a
// recycling list: each copy keeps the template's local placement, moved down one row per index.

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::common {

// A copy of `rowTemplate` under `container`, `index` rows of `spacing` below the template's place.
// The copy keeps the template's active flag; the caller fills and shows it.
engine::GameObject& addTemplateRow(const engine::GameObject& rowTemplate, engine::GameObject& container, int index,
                                   float spacing);

}  // namespace com::tarnwickgames::common
