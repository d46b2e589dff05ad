#pragma once
// The click listeners a view adds to its buttons while it is enabled, removed all at once.
//
//   void onEnable() override { UIView::onEnable(); hooks_.hook(m_helpBtn, [this] { onHelpClick(); }); }
//   void onDisable() override { hooks_.clear(); UIView::onDisable(); }

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::common {

class ButtonHooks {
public:
    ButtonHooks() = default;
    // The listeners belong to one view.
    ButtonHooks(const ButtonHooks&) {}
    ButtonHooks& operator=(const ButtonHooks&) = delete;
    ~ButtonHooks() { clear(); }

    // Adds `onClick` to the button when it is set.
    void hook(const engine::Ref<engine::Button>& button, std::function<void()> onClick) {
        if (engine::Button* b = button.get()) hooks_.push_back({button, b->onClick.addListener(std::move(onClick))});
    }
    // Removes every listener added here from the buttons still alive.
    void clear() {
        for (auto& h : hooks_) {
            if (engine::Button* b = h.button.get()) b->onClick.removeListener(h.id);
        }
        hooks_.clear();
    }

private:
    struct Hook {
        engine::Ref<engine::Button> button;
        engine::ListenerId id;
    };
    std::vector<Hook> hooks_;
};

}  // namespace com::tarnwickgames::common
