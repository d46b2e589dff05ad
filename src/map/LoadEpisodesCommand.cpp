/*
 * Holds two independent steps: one starts a load and waits for its outcome, the other parses
 * episode text delivered by a signal and appends it to the store.
 */
#include "map/LoadEpisodesCommand.h"

#include "common/FileIO.h"
#include "common/Log.h"

namespace com::tarnwickgames::map {

void LoadEpisodesCommand::execute() {
    // Retaining and subscribing come before the load because the service can answer inside
    // LoadEpisodes itself.
    retain();
    answer_ = episodeService->serviceResponseSignal().scoped([this](const common::ServiceResponse& response) {
        common::Log::Print(response.serviceResponse == common::EnumServiceResponse::FAILURE ? "login fail"
                                                                                          : "episode are loaded");
        // Dropping the listener first keeps a later answer from releasing the command again.
        answer_ = {};
        release();
    });
    episodeService->LoadEpisodes();
}

void LoadEpisodesSuccessCommand::execute(std::string episodes) {
    if (episodes.empty()) return;
    if (auto list = common::FileIO::DeserializeListWithString<Episode>(episodes)) {
        episodeObserver->InitializeEpisodes(*list);
        common::Log::Print("Episodes are loaded");
    }
}

}  // namespace com::tarnwickgames::map
