#pragma once
// The episode loader. The backend has no episode request yet, so LoadEpisodes sends nothing and
// reports a failure on its response signal; SaveEpisodes is not built yet.

#include <memory>

#include "common/ServiceResponse.h"
#include "ioc/Injector.h"
#include "ioc/Signal.h"
#include "map/MapSignals.h"

namespace com::tarnwickgames::map {

struct EpisodeServiceResponseSignal : ioc::Signal<common::ServiceResponse> {};

class IEpisodeService {
public:
    virtual ~IEpisodeService() = default;
    virtual EpisodeServiceResponseSignal& serviceResponseSignal() = 0;
    virtual void LoadEpisodes() = 0;
    // Not built yet: logs "not implemented" and returns false.
    virtual bool SaveEpisodes() = 0;
};

class EpisodeService : public IEpisodeService {
public:
    void inject(ioc::Injector& in) { loadEpisodesResponseSignal = in.get<LoadEpisodesResponseSignal>(); }
    void postConstruct() { signal_ = std::make_shared<EpisodeServiceResponseSignal>(); }

    EpisodeServiceResponseSignal& serviceResponseSignal() override { return *signal_; }
    void LoadEpisodes() override;
    bool SaveEpisodes() override;

private:
    std::shared_ptr<LoadEpisodesResponseSignal> loadEpisodesResponseSignal;
    std::shared_ptr<EpisodeServiceResponseSignal> signal_ = std::make_shared<EpisodeServiceResponseSignal>();
};

}  // namespace com::tarnwickgames::map
