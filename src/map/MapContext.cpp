/*
 * Wires the episode map: signals to commands, views to mediators, and interfaces to the store and
 * service the commands ask for.
 */
#include "map/MapContext.h"

#include "dialogprompt/DialogPromptMediator.h"
#include "dialogprompt/DialogPromptView.h"
#include "map/EpisodeObserver.h"
#include "map/EpisodeService.h"
#include "map/LoadEpisodesCommand.h"
#include "map/MapMediators.h"
#include "map/MapSignals.h"
#include "map/MapView.h"

namespace com::tarnwickgames::map {

void MapContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    commandBinder().bind<LoadEpisodesRequestSignal>().to<LoadEpisodesCommand>();
    commandBinder().bind<LoadEpisodesResponseSignal>().to<LoadEpisodesSuccessCommand>();
    mediationBinder().bind<MapView>().to<MapMediator>();
    mediationBinder().bind<dialogprompt::DialogPromptView>().to<dialogprompt::DialogPromptMediator>();
    mediationBinder().bind<EpisodeView>().to<EpisodeMediator>();
    // One ready store is shared, so episodes added by the success command are seen by whoever else
    // injects it.
    in.bind<IEpisodeObserver>().toValue(std::make_shared<EpisodeObserver>());
    // Each service owns its response signal, so listeners and the caller of LoadEpisodes need the
    // same instance.
    in.bind<IEpisodeService>().to<EpisodeService>().toSingleton();
}

}  // namespace com::tarnwickgames::map
