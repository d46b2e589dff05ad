#pragma once
// The shell's back key and panel events. One component, kept across scene loads.
//
// Static, used by every panel:
//   ApplicationHandler::onBackPressEvent          ioc::Signal<int>: id of the panel to hide
//   ApplicationHandler::onLastPanelSelectionEvent ioc::Signal<int>: id of the panel to show
//   ApplicationHandler::networkStatusEvent        ioc::Signal<bool>: backend became available / unavailable
//   ApplicationHandler::GoBack()                  the common back step over UIPanelTracker
//   ApplicationHandler::ClosedByItself(id)        a panel closed by its own button leaves the stack
//
// Every frame in which the device back key goes down (once per press, not per held frame) the
// handler opens the exit popup, closes a child panel of the campaign or tournament screens, or
// runs the back step; every action needs the int preference "IsSpinner" to be 2. The deck panel
// blocks the back key unless the preference "isDeckTutorial" is "true".
//
// Panels are found by their ApplicationPanel markers when "_MainMenu" loads (and at wake);
// setPanel() wires one by hand. A panel that is missing counts as inactive; without the main menu
// the back key does nothing.

#include <array>
#include <memory>
#include <string_view>

#include "backend/ListenerList.h"
#include "common/ApplicationPanel.h"
#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ioc/Signal.h"

namespace backend {
class Client;
}
namespace engine {
class Scene;
}

namespace com::tarnwickgames::common {

class ApplicationHandler : public engine::Behaviour {
public:
    using Role = ApplicationPanel::Role;
    static constexpr std::string_view SpinnerKey = "IsSpinner";
    static constexpr std::string_view DeckTutorialKey = "isDeckTutorial";

    ApplicationHandler() = default;
    ApplicationHandler(const ApplicationHandler&) = delete;

    // Raised with the id of the panel a back step hides.
    inline static ioc::Signal<int> onBackPressEvent;
    // Raised with the id of the panel a back step shows.
    inline static ioc::Signal<int> onLastPanelSelectionEvent;
    // Raised when the backend client becomes available (true) or unavailable (false).
    inline static ioc::Signal<bool> networkStatusEvent;

    // One back step: hides the top panel, shows the one below, pops the stack. Nothing on an empty stack.
    static void GoBack();
    // A panel that closes by its own button (not by a back step) while it is on top of the back-stack:
    // the close becomes the back step, so a later back step elsewhere does not bring it back.
    static void ClosedByItself(int instanceId);

    // A back action: only when "IsSpinner" is 2, sets hasActive for 1 s and runs GoBack().
    void BackClicked();
    // Runs GoBack().
    void onHomeClick();
    // Relays the backend's availability to networkStatusEvent.
    void onBackendAvailable(bool available);
    // Hears `client`'s availability from now on (the handler does so by itself at wake when the host runs).
    void listenToBackend(backend::Client& client);

    // Wires one panel by hand (nullptr clears it). TournamentLB takes the object whose Canvas is switched.
    void setPanel(Role role, engine::GameObject* panel);
    engine::GameObject* panel(Role role) const { return panels_[index(role)].get(); }
    // Looks every marked panel up again in the loaded scenes.
    void findPanels();

    bool hasActive() const { return hasActive_; }
    bool childActive() const { return ChildActive_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static std::size_t index(Role role) { return static_cast<std::size_t>(role); }
    bool active(Role role) const;
    bool tournamentLBEnabled() const;
    void setPanelActive(Role role, bool active);
    void onBackKey();
    void childLock();
    bool spinnerDone() const;
    engine::Routine clearAfter(bool ApplicationHandler::*flag, float seconds);

    std::array<engine::Ref<engine::GameObject>, 17> panels_;
    bool hasActive_ = false;
    bool ChildActive_ = false;
    engine::ListenerId sceneLoaded_;
    backend::ListenerList<bool>::Membership availability_;
};

}  // namespace com::tarnwickgames::common
