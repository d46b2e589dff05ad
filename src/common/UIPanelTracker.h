#pragma once
// The back-navigation stack: ids of the panels in the order they were opened, newest on top.
// Process-wide state, main thread only.
//
// A panel's mediator calls SetSelected(instanceId()) whenever it shows its panel (never when
// hiding); the main menu calls ResetTo with its own id when a menu option is chosen.
// ApplicationHandler::GoBack() is the one back step: it hides the top panel (onBackPressEvent),
// shows the one below (onLastPanelSelectionEvent) and then pops the top with OnBackButtonPressed().
//
// A back step removes only the top panel, so every level stays reachable; a step that returns
// to the bottom panel (the menu) leaves the tracker empty, so the next back on the menu reaches
// the exit popup.

#include <list>

namespace com::tarnwickgames::common {

class UIPanelTracker {
public:
    UIPanelTracker() = delete;

    // Registers a shown panel: clears the UI selection; an id already on the stack changes nothing else.
    static void SetSelected(int instanceId);
    // The bottom panel (the menu) chosen from: whatever the stack still held above it was closed, by
    // its own button or by a scene change, so the stack starts again with this panel alone.
    static void ResetTo(int instanceId);
    // The stack part of one back step (called by ApplicationHandler::GoBack).
    static void OnBackButtonPressed();
    // Empties the stack and resets every member (also when the main-menu scene unloads).
    static void Clear();

    static const std::list<int>& list() { return list_; }
    // Id of the panel on top.
    static int currentSelection() { return currentSelection_; }
    // Id of the panel the next back step shows.
    static int previousSelection() { return previousSelection_; }
    // Whether the next back step shows previousSelection().
    static bool hasPrevious() { return hasPrevious_; }
    // Set by back steps, cleared by Clear(); the main menu reads it.
    static bool hasBackButtonClicked() { return hasBackButtonClicked_; }
    static void setHasBackButtonClicked(bool value) { hasBackButtonClicked_ = value; }
    // The stack holds a panel.
    static bool hasPanels() { return !list_.empty(); }

private:
    inline static std::list<int> list_;
    inline static int currentSelection_ = 0;
    inline static int previousSelection_ = 0;
    inline static bool hasPrevious_ = false;
    inline static bool hasBackButtonClicked_ = false;
};

}  // namespace com::tarnwickgames::common
