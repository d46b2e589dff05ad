#include "common/ApplicationHandler.h"

#include "backend/Client.h"
#include "common/GameConstants.h"
#include "common/UIPanelTracker.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "hosting/Host.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

void ApplicationHandler::GoBack() {
    if (!UIPanelTracker::hasPanels()) return;
    onBackPressEvent.dispatch(UIPanelTracker::currentSelection());
    if (UIPanelTracker::hasPrevious()) onLastPanelSelectionEvent.dispatch(UIPanelTracker::previousSelection());
    UIPanelTracker::OnBackButtonPressed();
}

void ApplicationHandler::ClosedByItself(int instanceId) {
    if (UIPanelTracker::hasPanels() && UIPanelTracker::currentSelection() == instanceId) GoBack();
}

void ApplicationHandler::awake() {
    gameObject().keepAcrossLoads();
    findPanels();
    sceneLoaded_ = runtime().scenes().sceneLoaded.addListener([this](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == GameConstants::MainMenuScene) findPanels();
    });
    if (auto client = runtime().service<hosting::Host>().client()) listenToBackend(*client);
}

void ApplicationHandler::onDestroy() {
    runtime().scenes().sceneLoaded.removeListener(sceneLoaded_);
    availability_.leave();
}

void ApplicationHandler::listenToBackend(backend::Client& client) {
    availability_ = client.availability().join([this](bool available) { onBackendAvailable(available); });
}

void ApplicationHandler::onBackendAvailable(bool available) {
    if (networkStatusEvent.listenerCount() > 0) networkStatusEvent.dispatch(available);
}

void ApplicationHandler::setPanel(Role role, engine::GameObject* panel) {
    panels_[index(role)] = engine::Ref<engine::GameObject>(panel);
}

void ApplicationHandler::findPanels() {
    for (auto& panel : panels_) panel.reset();
    engine::GameObject::visitAll(
        [this](engine::GameObject& object) {
            for (ApplicationPanel* marker : object.getComponents<ApplicationPanel>()) {
                auto& slot = panels_[index(marker->role())];
                if (slot) {
                    logging::warn("ApplicationHandler: two objects are marked as the same panel; the first is kept");
                    continue;
                }
                slot = engine::Ref<engine::GameObject>(object);
            }
            return true;
        },
        true);
}

bool ApplicationHandler::active(Role role) const {
    const engine::GameObject* panel = panels_[index(role)].get();
    return panel && panel->activeInHierarchy();
}

bool ApplicationHandler::tournamentLBEnabled() const {
    const engine::GameObject* panel = panels_[index(Role::TournamentLB)].get();
    if (!panel) return false;
    const engine::Canvas* canvas = panel->getComponent<engine::Canvas>();
    return canvas && canvas->enabled();
}

void ApplicationHandler::setPanelActive(Role role, bool active) {
    if (engine::GameObject* panel = panels_[index(role)].get()) panel->setActive(active);
}

bool ApplicationHandler::spinnerDone() const { return runtime().preferences().getInt(SpinnerKey) == 2; }

engine::Routine ApplicationHandler::clearAfter(bool ApplicationHandler::*flag, float seconds) {
    co_await engine::seconds(seconds);
    this->*flag = false;
}

void ApplicationHandler::childLock() {
    ChildActive_ = true;
    startRoutine(clearAfter(&ApplicationHandler::ChildActive_, 0.5f));
}

void ApplicationHandler::BackClicked() {
    if (!spinnerDone()) return;
    hasActive_ = true;
    startRoutine(clearAfter(&ApplicationHandler::hasActive_, 1.f));
    GoBack();
}

void ApplicationHandler::onHomeClick() { GoBack(); }

void ApplicationHandler::update() {
    if (runtime().input().getKeyDown(engine::Key::Back)) onBackKey();
}

void ApplicationHandler::onBackKey() {
    if (!panels_[index(Role::MainMenu)]) return;  // the main menu is not loaded: nothing to act on
    const bool spinner = spinnerDone();
    const bool lbEnabled = tournamentLBEnabled();

    // 1. On the bare main menu: the exit popup.
    static constexpr Role covering[] = {Role::LeaderBoard,   Role::FriendChallenge, Role::AchievementMission,
                                        Role::DailyBonus,    Role::Hints,           Role::Achievements,
                                        Role::Settings,      Role::Deck,            Role::Campaigns,
                                        Role::CampaignLevels, Role::CreateTournament, Role::Tournaments,
                                        Role::DailyMissions, Role::TournamentHelp};
    bool anyCovering = false;
    for (Role role : covering) anyCovering = anyCovering || active(role);
    if (active(Role::MainMenu) && !anyCovering && !lbEnabled && !UIPanelTracker::hasPanels() && spinner) {
        if (hasActive_) return;
        if (!panels_[index(Role::Exit)]) logging::warn("ApplicationHandler: no exit popup to open");
        setPanelActive(Role::Exit, true);
        hasActive_ = true;
        startRoutine(clearAfter(&ApplicationHandler::hasActive_, 1.f));
        return;
    }
    // 2. Campaign levels close back to the campaign list.
    if (active(Role::CampaignLevels) && spinner) {
        setPanelActive(Role::CampaignLevels, false);
        setPanelActive(Role::Campaigns, true);
        childLock();
        return;
    }
    // 3. The campaign list itself: the back step.
    if (!active(Role::CampaignLevels) && active(Role::Campaigns) && !ChildActive_ && spinner) {
        BackClicked();
        setPanelActive(Role::Campaigns, false);
        return;
    }
    // 4-6. Children of the tournaments screen close back to it.
    if (active(Role::CreateTournament) && spinner) {
        setPanelActive(Role::CreateTournament, false);
        setPanelActive(Role::Tournaments, true);
        childLock();
        return;
    }
    if (lbEnabled && spinner) {
        if (auto* canvas = panels_[index(Role::TournamentLB)]->getComponent<engine::Canvas>()) canvas->setEnabled(false);
        setPanelActive(Role::Tournaments, true);
        childLock();
        return;
    }
    if (active(Role::TournamentHelp) && spinner) {
        setPanelActive(Role::TournamentHelp, false);
        setPanelActive(Role::Tournaments, true);
        childLock();
        return;
    }
    // 7. The tournaments screen itself: the back step.
    if (active(Role::Tournaments) && !active(Role::CreateTournament) && !lbEnabled && !active(Role::TournamentHelp) &&
        !ChildActive_ && spinner) {
        BackClicked();
        setPanelActive(Role::Tournaments, false);
        return;
    }
    // 8. Anything else: the back step, unless a child just closed or the deck tutorial holds the key.
    if (ChildActive_) return;
    if (active(Role::Deck) && spinner && runtime().preferences().getString(DeckTutorialKey) != "true") return;
    BackClicked();
}

}  // namespace com::tarnwickgames::common
