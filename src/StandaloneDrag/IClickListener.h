#pragma once
// Hears the presses and clicks of one StandaloneClickModule.

namespace StandaloneDrag {

class IClickListener {
public:
    virtual ~IClickListener() = default;
    virtual void OnMousePress() = 0;
    virtual void OnMouseLeave() = 0;
    virtual void OnMouseClick() = 0;
    virtual void OnMouseDoubleClick() = 0;
};

}  // namespace StandaloneDrag
