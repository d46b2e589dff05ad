/*
 * Lets a panel view show and hide its body and turn clicks on its home button into the common back
 * step. Each enable adds one click listener and the matching disable removes it. The canvas is
 * looked up on demand and kept until it is gone or the references are remapped.
 */
#include "common/UIView.h"

#include "common/ApplicationHandler.h"
#include "common/AudioManager.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::common {

// The kept canvas and the listener record are left out, so a copy finds its own canvas and never
// removes the original's listener.
UIView::UIView(const UIView& other)
    : ioc::SceneView(other), m_homeButton(other.m_homeButton), m_mainPanel(other.m_mainPanel) {}

void UIView::remapReferences(const engine::ReferenceMap& map) {
    m_homeButton = map(m_homeButton);
    m_mainPanel = map(m_mainPanel);
    m_canvas.reset();
}

engine::Canvas* UIView::canvas() {
    if (engine::Canvas* kept = m_canvas.get()) return kept;
    engine::Canvas* found = nullptr;
    if (engine::GameObject* parent = gameObject().parent()) found = parent->getComponent<engine::Canvas>();
    if (!found) found = gameObject().getComponentInParent<engine::Canvas>(true);
    // A failed lookup stores null, so the next call searches again.
    m_canvas = engine::Ref<engine::Canvas>(found);
    return found;
}

void UIView::onBackButtonClicked() {
    AudioManager::PlaySound("ButtonClick");
    ApplicationHandler::GoBack();
}

void UIView::OnShow(bool show) {
    if (engine::GameObject* panel = m_mainPanel.get()) panel->setActive(show);
}

void UIView::onEnable() {
    ioc::SceneView::onEnable();
    if (engine::Button* button = m_homeButton.get()) {
        homeListener_ = button->onClick.addListener([this] { onBackButtonClicked(); });
        // Kept apart from the public m_homeButton, which may be reassigned while enabled;
        // onDisable must remove the listener from the button that got it.
        listenedButton_ = m_homeButton;
    }
}

void UIView::onDisable() {
    if (engine::Button* button = listenedButton_.get()) button->onClick.removeListener(homeListener_);
    listenedButton_.reset();
    homeListener_ = {};
    ioc::SceneView::onDisable();
}

}  // namespace com::tarnwickgames::common
