#pragma once
// LoadEpisodesCommand waits for the episode service's one answer and logs it;
// LoadEpisodesSuccessCommand reads the episode text into the store.

#include <memory>
#include <string>

#include "ioc/Command.h"
#include "map/EpisodeObserver.h"
#include "map/EpisodeService.h"
#include "map/MapSignals.h"

namespace com::tarnwickgames::map {

class LoadEpisodesCommand : public ioc::Command<LoadEpisodesRequestSignal> {
public:
    void inject(ioc::Injector& in) override { episodeService = in.get<IEpisodeService>(); }
    void execute() override;

private:
    std::shared_ptr<IEpisodeService> episodeService;
    ioc::ScopedListener answer_;
};

class LoadEpisodesSuccessCommand : public ioc::Command<LoadEpisodesResponseSignal> {
public:
    void inject(ioc::Injector& in) override { episodeObserver = in.get<IEpisodeObserver>(); }
    // An empty or unreadable text stores nothing.
    void execute(std::string episodes) override;

private:
    std::shared_ptr<IEpisodeObserver> episodeObserver;
};

}  // namespace com::tarnwickgames::map
