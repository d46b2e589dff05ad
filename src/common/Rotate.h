#pragma once
// A spinner: turns its object about the vertical axis at 100 degrees per second (scaled time).

#include "engine/Behaviour.h"
#include "engine/Vec3.h"

namespace com::tarnwickgames::common {

class Rotate : public engine::Behaviour {
public:
    static constexpr float DegreesPerSecond = 100.f;

protected:
    void start() override;
    void update() override;

private:
    engine::Vec3 angles_{};
};

}  // namespace com::tarnwickgames::common
