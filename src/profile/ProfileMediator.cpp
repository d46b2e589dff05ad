/*
 * Drives the statistics screen from two signals. The canvas signal shows or hides the view, and an
 * opening also dispatches a name on GetProfileSignal; the record arrives separately on
 * ProfileResponseDataSignal and is passed to the view.
 */
#include "profile/ProfileMediator.h"

#include <algorithm>
#include <cctype>

#include "common/UIPanelTracker.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::profile::v2 {

using mainmenu::v2::CanvasType;

void ProfileMediator::inject(ioc::Injector& in) {
    getProfileSignal = in.get<GetProfileSignal>();
    player = in.get<data::IPlayer>();
    MatchData = in.get<game::v2::IMatchInfo>();
}

void ProfileMediator::onRegister() {
    UIMediatorFor::onRegister();
    view().username = player->meta().displayName;
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&ProfileMediator::EnableGameWall);
    listenTo<ProfileResponseDataSignal>(&ProfileMediator::onProfileDataResponse);
}

void ProfileMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void ProfileMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void ProfileMediator::EnableGameWall(const CanvasType& type, const bool& enable) {
    const data::PlayerMetaData meta = player->meta();
    // Runs for every canvas type, before the type is tested, so userName() follows the player's
    // data even when another screen opens. An email takes precedence and is lower-cased; a user
    // name is kept as it is.
    if (!meta.email.empty()) {
        m_userName = meta.email;
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(m_userName.begin(), m_userName.end(), m_userName.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    } else {
        m_userName = meta.userName;
    }
    if (type != CanvasType::Profile) return;
    view().OnShow(enable);
    if (!enable) return;
    common::UIPanelTracker::SetSelected(instanceId());
    // A name handed over by another screen is used for this one opening.
    if (const std::string handed = MatchData->gamewallProfilename(); !handed.empty()) {
        // Cleared so that the next opening asks for the signed-in player again; `handed` is a
        // separate copy and keeps the name.
        MatchData->setGamewallProfilename("");
        getProfileSignal->dispatch(handed);
        return;
    }
    getProfileSignal->dispatch(m_userName);
}

void ProfileMediator::onProfileDataResponse(const Profile& data) { view().UpdateView(data); }

}  // namespace com::tarnwickgames::profile::v2
