#pragma once
// The main-menu module's own signals.

#include <string>

#include "common/ServiceResponse.h"
#include "backend/Document.h"
#include "ioc/Signal.h"
#include "mainmenu/HintConirmationData.h"

namespace com::tarnwickgames::mainmenu {

// The hint offer's Buy button: starts HintConfirmationCommand.
struct HintConfirmationRequestSignal : ioc::Signal<> {};
// A purchase answer read without errors (heard by the main-menu mediator).
struct HintConfirmationResponseSignal : ioc::Signal<HintConirmationData> {};
// A completed tutorial module to report: starts UpdateCompletedTutorialCommand.
struct OnUpdatePendingTutorialSignal : ioc::Signal<std::string> {};
// The tutorial report was accepted.
struct OnCompletedModuleTutorialResponseSignal : ioc::Signal<bool> {};
// The achievement-missions request; the menu binds a local one so nothing here reaches the shared one.
struct ApplicableAchievementSiganl : ioc::Signal<> {};

// Declared for the settings flow's older variant; no context binds them.
struct GetChangePassWordRequestSignal : ioc::Signal<> {};
struct ChangePasswordResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct GetUpdatePlayerProfileSignal : ioc::Signal<> {};
struct GetUpdatePlayerProfileDataSignal : ioc::Signal<> {};
struct UpdatePlayerProfileDataResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};
struct StartMultiplayerMatchSignal : ioc::Signal<std::string> {};
struct StartMultiplayerMatchResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};

}  // namespace com::tarnwickgames::mainmenu
