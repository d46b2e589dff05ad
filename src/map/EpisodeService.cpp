#include "map/EpisodeService.h"

#include "common/Log.h"
#include "log/Log.h"

namespace com::tarnwickgames::map {

void EpisodeService::LoadEpisodes() {
    common::Log::Print("Episode Service -> LoadEpisodes");
    // No request serves episodes yet; a stand-in request (an empty registration) would only make an
    // account, so nothing is sent and the load fails.
    logging::warn("episode map: the backend serves no episodes yet");
    signal_->dispatch(common::ServiceResponse{common::EnumServiceResponse::FAILURE, ""});
}

bool EpisodeService::SaveEpisodes() {
    logging::error("episode map: SaveEpisodes is not implemented");
    return false;
}

}  // namespace com::tarnwickgames::map
