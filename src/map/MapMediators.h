#pragma once
// The episode map's mediators: the map prepares its view list; each episode button's mediator
// hears its clicks.

#include "ioc/Mediator.h"
#include "map/MapView.h"

namespace com::tarnwickgames::map {

class MapMediator : public ioc::MediatorFor<MapView> {
public:
    void onRegister() override { view().Initialize(); }
};

class EpisodeMediator : public ioc::MediatorFor<EpisodeView> {
public:
    void onRegister() override;
    void onRemove() override { click_ = {}; }
    // Logs the clicked episode's name.
    void onEpisodeClicked(const Episode& episode);
    int clicks() const { return clicks_; }

private:
    ioc::ScopedListener click_;
    int clicks_ = 0;
};

}  // namespace com::tarnwickgames::map
