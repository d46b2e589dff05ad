#pragma once
// A recycling list whose settings come from the screen that builds it (normally horizontal).

#include "CustomLayout/BaseLayoutController.h"

namespace CustomLayout {

class CustomHorizontalLayout : public BaseLayoutController {
public:
    explicit CustomHorizontalLayout(LayoutSettings settings = {Direction::Horizontal})
        : BaseLayoutController(settings) {}
    CustomHorizontalLayout(const CustomHorizontalLayout&) = default;
};

}  // namespace CustomLayout
