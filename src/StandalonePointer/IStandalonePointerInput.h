#pragma once
// Marks a card pointer input; it has no operations of its own.

namespace StandalonePointer {

class IStandalonePointerInput {
public:
    virtual ~IStandalonePointerInput() = default;
};

}  // namespace StandalonePointer
