#pragma once
// Keeps the banner with the screens it serves: on the banner's object, it hides the banner in the first
// frame in which none of those screens shows, so a notice of the sign-in forms never outlives them.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::notification {

class BannerScope : public engine::Behaviour {
public:
    BannerScope() = default;
    // Built by code once; never copied from a template.
    BannerScope(const BannerScope&) = delete;

    // The screens the banner serves; with none, the banner stays until it is closed.
    std::vector<engine::Ref<engine::GameObject>> screens;

protected:
    void update() override;
};

}  // namespace com::tarnwickgames::notification
