#pragma once
// A recycling list whose settings come from the screen that builds it (normally vertical).

#include "CustomLayout/BaseLayoutController.h"

namespace CustomLayout {

class CustomVerticalLayout : public BaseLayoutController {
public:
    explicit CustomVerticalLayout(LayoutSettings settings = {}) : BaseLayoutController(settings) {}
    CustomVerticalLayout(const CustomVerticalLayout&) = default;
};

}  // namespace CustomLayout
