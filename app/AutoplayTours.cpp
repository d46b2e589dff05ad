#include "AchievementsTour.h"
#include "AutoplayTour.h"
#include "CampaignTour.h"
#include "DailyBonusTour.h"
#include "DailyMissionsTour.h"
#include "DeckTour.h"
#include "FriendsTour.h"
#include "HintPacksTour.h"
#include "LeaderboardTour.h"
#include "ProfileTour.h"
#include "SpecialEventsTour.h"
#include "TournamentTour.h"

namespace app {

AutoplayTours standardTours() {
    AutoplayTours tours;
    // One line per feature screen, in the order a player would visit them.
    tours.push_back(std::make_shared<DailyBonusTour>());  // before the matches
    tours.push_back(std::make_shared<DeckTour>());
    tours.push_back(std::make_shared<FriendsTour>());
    tours.push_back(std::make_shared<LeaderboardTour>());
    tours.push_back(std::make_shared<AchievementsTour>());
    tours.push_back(std::make_shared<DailyMissionsTour>());
    tours.push_back(std::make_shared<TournamentTour>());
    tours.push_back(std::make_shared<CampaignTour>());
    tours.push_back(std::make_shared<HintPacksTour>());
    tours.push_back(std::make_shared<SpecialEventsTour>());
    tours.push_back(std::make_shared<ProfileTour>());  // last: on a run without matches it signs out
    return tours;
}

}  // namespace app
