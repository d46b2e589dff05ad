/*
 * Keeps the stack of open panels by id, the last one on top, with the current and previous ids and
 * a flag derived from it. Opening a panel pushes its id, a back step pops one, and a reset starts
 * again from a single panel.
 */
#include "common/UIPanelTracker.h"

#include <algorithm>
#include <iterator>

#include "engine/EventSystem.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::common {

void UIPanelTracker::SetSelected(int instanceId) {
    if (engine::Runtime* runtime = engine::Runtime::currentOrNull()) runtime->eventSystem().setSelected(nullptr);
    if (list_.empty()) Clear();
    // A panel already in the stack keeps its place, and the current and previous ids stay as they
    // were.
    if (std::find(list_.begin(), list_.end(), instanceId) == list_.end()) {
        previousSelection_ = currentSelection_;
        currentSelection_ = instanceId;
        list_.push_back(instanceId);
    }
    hasPrevious_ = list_.size() > 1;
}

void UIPanelTracker::ResetTo(int instanceId) {
    if (engine::Runtime* runtime = engine::Runtime::currentOrNull()) runtime->eventSystem().setSelected(nullptr);
    list_.assign(1, instanceId);
    currentSelection_ = instanceId;
    previousSelection_ = 0;
    hasPrevious_ = false;
}

void UIPanelTracker::OnBackButtonPressed() {
    hasBackButtonClicked_ = true;
    if (list_.empty()) {
        Clear();
        return;
    }
    list_.pop_back();
    // From 5, 8, 9 a back step leaves 5, 8, with 8 current and 5 previous. From 5, 8 only 5 would
    // remain, so everything is cleared, the back flag included.
    if (list_.size() <= 1) {
        // Back on the bottom panel (or nothing): it shows with an empty stack.
        Clear();
        return;
    }
    currentSelection_ = list_.back();
    previousSelection_ = *std::prev(list_.end(), 2);
    hasPrevious_ = true;
}

void UIPanelTracker::Clear() {
    list_.clear();
    currentSelection_ = 0;
    previousSelection_ = 0;
    hasPrevious_ = false;
    hasBackButtonClicked_ = false;
}

}  // namespace com::tarnwickgames::common
