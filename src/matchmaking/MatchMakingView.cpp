#include "matchmaking/MatchMakingView.h"

#include "engine/ReferenceMap.h"
#include "common/AudioManager.h"
#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void MatchMakingView::ShowMatchNotFoundPopup() {
    logging::info("OpponentNotFound panel active");
    if (auto* main = m_mainPanel.get()) main->setActive(true);
    if (auto* popup = lookingForOpponentPopUp.get()) popup->setActive(false);
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(true);
}

bool MatchMakingView::isLookingForOpponent() const {
    const auto* popup = lookingForOpponentPopUp.get();
    return popup != nullptr && popup->activeInHierarchy();
}

void MatchMakingView::HideAll() {
    OnShow(false);
    if (auto* popup = lookingForOpponentPopUp.get()) popup->setActive(false);
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(false);
}

void MatchMakingView::ShowLooking() {
    OnShow(true);
    if (auto* panel = MatchnotfoundPanel.get()) panel->setActive(false);
    if (auto* popup = lookingForOpponentPopUp.get()) popup->setActive(true);
}

void MatchMakingView::remapReferences(const engine::ReferenceMap& map) {
    UIView::remapReferences(map);
    lookingForOpponentPopUp = map(lookingForOpponentPopUp);
    MatchnotfoundPanel = map(MatchnotfoundPanel);
    onHomeBtn = map(onHomeBtn);
    onReplyBtn = map(onReplyBtn);
}

void MatchMakingView::onEnable() {
    UIView::onEnable();
    // Attached per enable and detached per disable, so each button holds exactly one handler.
    if (auto* home = onHomeBtn.get()) {
        homeListener_ = home->onClick.addListener([this] {
            common::AudioManager::PlaySound("ButtonClick");
            onHome.invoke();
        });
    }
    if (auto* retry = onReplyBtn.get()) {
        retryListener_ = retry->onClick.addListener([this] {
            common::AudioManager::PlaySound("ButtonClick");
            onRetry.invoke();
        });
    }
}

void MatchMakingView::onDisable() {
    if (auto* home = onHomeBtn.get()) home->onClick.removeListener(homeListener_);
    if (auto* retry = onReplyBtn.get()) retry->onClick.removeListener(retryListener_);
    homeListener_ = {};
    retryListener_ = {};
    UIView::onDisable();
}

}  // namespace com::tarnwickgames::matchmaking
