#pragma once
// Base of the view of one item slot in a grid row.

#include "engine/Behaviour.h"

namespace CustomLayout {

class RowCell : public engine::Behaviour {
public:
    RowCell() = default;
    RowCell(const RowCell&) = default;
};

}  // namespace CustomLayout
