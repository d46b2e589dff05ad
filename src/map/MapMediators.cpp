/*
 * Prepares each episode view on registration, then counts and logs its clicks.
 */
#include "map/MapMediators.h"

#include "common/Log.h"

namespace com::tarnwickgames::map {

void EpisodeMediator::onRegister() {
    view().Initialize();
    // The subscription lasts while click_ holds it; onRemove ends it.
    click_ = view().click->scoped([this](const Episode& episode) { onEpisodeClicked(episode); });
}

void EpisodeMediator::onEpisodeClicked(const Episode& episode) {
    ++clicks_;
    common::Log::Print("clicked episode -> " + episode.EpisodeName);
}

}  // namespace com::tarnwickgames::map
