/*
 * Binds the loading screen's view to its mediator, which does the work of this module.
 */
#include "asyncloader/AsyncLoaderContext.h"

#include "asyncloader/AsyncLoaderMediator.h"
#include "asyncloader/AsyncLoaderView.h"

namespace com::tarnwickgames::asyncloader {

void AsyncLoaderContext::mapBindings() { mediationBinder().bind<AsyncLoaderView>().to<AsyncLoaderMediator>(); }

}  // namespace com::tarnwickgames::asyncloader
