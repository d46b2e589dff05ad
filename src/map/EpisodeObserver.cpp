/*
 * Keeps episodes in a vector in the order they arrive; the other operations log an error and
 * return an empty result or false.
 */
#include "map/EpisodeObserver.h"

#include "log/Log.h"

namespace com::tarnwickgames::map {
namespace {

void notImplemented(const char* what) { logging::error(std::string("episode map: ") + what + " is not implemented"); }

}  // namespace

void EpisodeObserver::InitializeEpisodes(const std::vector<Episode>& episodes) {
    // Nothing is cleared or compared, so loading the same three episodes twice leaves six. The
    // argument must not be the store's own list, because a vector cannot insert a range of itself.
    episodes_.insert(episodes_.end(), episodes.begin(), episodes.end());
}

std::optional<Episode> EpisodeObserver::GetCurrentEpisode() const {
    notImplemented("GetCurrentEpisode");
    // Empty here says nothing about whether the store holds episodes.
    return std::nullopt;
}

std::optional<Episode> EpisodeObserver::GetEpisode(const std::string&) const {
    notImplemented("GetEpisode");
    return std::nullopt;
}

std::optional<Episode> EpisodeObserver::GetNextEpisode() const {
    notImplemented("GetNextEpisode");
    return std::nullopt;
}

std::optional<Episode> EpisodeObserver::GetPreviousEpisode() const {
    notImplemented("GetPreviousEpisode");
    return std::nullopt;
}

bool EpisodeObserver::UpdateEpisode(const Episode&) {
    notImplemented("UpdateEpisode");
    return false;
}

}  // namespace com::tarnwickgames::map
