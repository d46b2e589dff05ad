#pragma once
// Marks a main-menu panel object for the back key: ApplicationHandler finds the panels by these
// markers whenever "_MainMenu" loads, so it never keeps objects of an unloaded scene.
//
//   deckPanel.addComponent<ApplicationPanel>(ApplicationPanel::Role::Deck);

#include "engine/Behaviour.h"

namespace com::tarnwickgames::common {

class ApplicationPanel final : public engine::Behaviour {
public:
    // Which panel of the back-key rules the object is.
    enum class Role {
        MainMenu, LeaderBoard, FriendChallenge, AchievementMission, Achievements, DailyBonus, Hints, Deck,
        Settings, Exit, Campaigns, CampaignLevels, CreateTournament, Tournaments, DailyMissions,
        TournamentLB,  // shown by enabling its Canvas component, not by activating the object
        TournamentHelp,
    };

    ApplicationPanel() = default;
    explicit ApplicationPanel(Role role) : role_(role) {}

    Role role() const { return role_; }

private:
    Role role_ = Role::MainMenu;
};

}  // namespace com::tarnwickgames::common
