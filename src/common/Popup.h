#pragma once
// Base of the small popups of the tournament screens: Show(enable) shows or hides the popup.

#include "engine/Behaviour.h"

namespace com::tarnwickgames::common {

class Popup : public engine::Behaviour {
public:
    // Shows (true) or hides (false) the popup; nothing here, derived popups decide how.
    virtual void Show(bool enable) { (void)enable; }
};

}  // namespace com::tarnwickgames::common
