#pragma once
// The achievement missions module's signals. The request signal is the one the main menu also binds
// (a local one of its own); the module binds it, and the answer's, as shared.

#include <vector>

#include "achievementMissions/AchievementMissionRecords.h"
#include "ioc/Signal.h"
#include "mainmenu/MainMenuSignals.h"

namespace com::tarnwickgames::achievementMissions::v2 {

// Asks for the applicable achievements: starts Appli_achievementsCommand.
using ApplicableAchievementSiganl = mainmenu::ApplicableAchievementSiganl;
// The applicable achievements read from a successful answer.
struct ApplicableAchievementDataResponseSiganl : ioc::Signal<std::vector<ApplicableAchievementsData>> {};

}  // namespace com::tarnwickgames::achievementMissions::v2
