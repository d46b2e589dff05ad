/*
 * Checks on each update whether a served screen is still visible and switches the banner's own
 * object off if none is.
 */
#include "notification/BannerScope.h"

#include <algorithm>

namespace com::tarnwickgames::notification {

void BannerScope::update() {
    if (screens.empty()) return;
    // An empty reference counts as not showing, so a list of only such references hides the
    // banner.
    const bool served = std::any_of(screens.begin(), screens.end(),
                                    [](const engine::Ref<engine::GameObject>& s) { return s && s->activeInHierarchy(); });
    if (!served) gameObject().setActive(false);
}

}  // namespace com::tarnwickgames::notification
