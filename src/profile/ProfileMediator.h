#pragma once
// Opens the statistics screen for its canvas type and asks for the statistics: of the player
// another screen handed over (once), otherwise of the signed-in player; hands every record read
// to the view.

#include <memory>
#include <string>

#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "game/v2/IMatchInfo.h"
#include "mainmenu/v2/CanvasType.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileView.h"

namespace com::tarnwickgames::profile::v2 {

class ProfileMediator : public common::UIMediatorFor<ProfileView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    // Listener of the screen signal.
    void EnableGameWall(const mainmenu::v2::CanvasType& type, const bool& enable);
    // Listener of ProfileResponseDataSignal.
    void onProfileDataResponse(const Profile& data);

    // The name the signed-in player's own statistics are asked under.
    const std::string& userName() const { return m_userName; }

private:
    std::shared_ptr<GetProfileSignal> getProfileSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<game::v2::IMatchInfo> MatchData;
    std::string m_userName;
};

}  // namespace com::tarnwickgames::profile::v2
