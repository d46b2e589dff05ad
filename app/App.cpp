#include "App.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "common/GameConstants.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/AudioDevice.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "log/Log.h"
#include "async/AsyncLoaderBootStrap.h"
#include "asyncloader/AsyncLoaderBootStrap.h"
#include "common/ApplicationShell.h"
#include "common/ShareSocial.h"
#include "deck/DeckBootStrap.h"
#include "achievementMissions/AchievementMissionBootStrap.h"
#include "achievements/AchievementBootStrap.h"
#include "campaign/CampaignBootStrap.h"
#include "dailyAchievements/DailyAchievementBootStrap.h"
#include "dailybonus/DailyBonusBootStrap.h"
#include "fallback/FallBackModule.h"
#include "friendchallenge/v2/FriendChallengeBootStrap.h"
#include "gameWall/GameWallBootStrap.h"
#include "hints/HintsBootStrap.h"
#include "game/v2/GamePlayBootStrap.h"
#include "internethandler/InternetHandlerBootStrap.h"
#include "login/LoginBootStrap.h"
#include "main/MainBootStrap.h"
#include "mainmenu/MainMenuBootStrap.h"
#include "matchmaking/MatchMakingBootStrap.h"
#include "notification/NotificationBootStrap.h"
#include "profile/ProfileBootStrap.h"
#include "tournaments/TournamentBootStrap.h"
#include "leaderboard/LeaderBoardBootStrap.h"
#include "settings/SettingsBootStrap.h"
#include "sessionExpire/SesssionExpiredBootStrap.h"
#include "spalsh/SplashBootStrap.h"
#include "specialEvents/SpecialEventsBootStrap.h"
#include "uirootmanager/UIRootManagerBootStrap.h"

namespace app {

using com::tarnwickgames::common::GameConstants;

namespace {

// What one frame may spend on building a scene that loads in steps (the main menu).
constexpr std::chrono::microseconds kSceneBuildBudget{500};

// The user's home folder: $HOME, else the account's entry; empty when neither is known.
std::filesystem::path homeFolder() {
    if (const char* user = std::getenv("HOME"); user && *user) return user;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

AppSettings defaultSettings(const std::filesystem::path& executable) {
    AppSettings settings;
    if (const char* home = std::getenv("STUMPWELL_HOME"); home && *home) {
        settings.dataFolder = std::filesystem::path(home);
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        settings.dataFolder = std::filesystem::path(xdg) / "stumpwell";
    } else if (const auto user = homeFolder(); !user.empty()) {
        settings.dataFolder = user / ".local" / "share" / "stumpwell";
    }  // else none: the app refuses to start rather than write into the current folder
    if (const char* assets = std::getenv("STUMPWELL_ASSETS"); assets && *assets) {
        settings.assetsFolder = assets;
    } else if (std::filesystem::is_directory(executable.parent_path() / "assets")) {
        settings.assetsFolder = executable.parent_path() / "assets";
    } else {
        settings.assetsFolder = STUMPWELL_ASSETS_DIR;
    }
    return settings;
}

App::App(AppSettings settings) : settings_(std::move(settings)) {
    runtime_.assets().setRoot(settings_.assetsFolder);
    if (settings_.dataFolder.empty()) {
        logging::error("no folder for the player's data: name one with --data, or set HOME or XDG_DATA_HOME");
    } else {
        // Everything the program writes lies under the one folder: the client's own files, the key
        // store apart from them, and the embedded backend's folder.
        const std::filesystem::path& root = settings_.dataFolder;
        std::error_code ec;
        std::filesystem::create_directories(root / "data", ec);
        if (ec) logging::error("cannot create the data folder " + (root / "data").string() + ": " + ec.message());
        runtime_.application().setPersistentDataPath(root / "data");
        host().start({.dataFolder = root / "data", .keyFolder = root / "keys", .backendFolder = root / "server",
                       .passwordHashing = settings_.passwordHashing, .backendThreading = settings_.backendThreading},
                      settings_.transport);
    }
    com::tarnwickgames::common::ShareSocial::setStoreLink(settings_.storeLink);
    // A frame stays smooth while a scene built in steps loads: the rest waits for the next frame.
    runtime_.scenes().setBuildBudget(kSceneBuildBudget);
    registerScenes(runtime_);
}

App::~App() = default;

void App::registerScenes(engine::Runtime& runtime) {
    namespace tw = com::tarnwickgames;
    // The first scene: the root context first (every module resolves its shared bindings), then
    // the modules whose shared signals later modules inject.
    runtime.scenes().registerScene(std::string(GameConstants::LoginScene), [](engine::Scene&) {
        engine::GameObject& root = tw::main::buildMainModule();
        tw::common::buildApplicationShell();
        tw::asyncloader::buildAsyncLoaderModule();  // the first-generation loader, mediated by the root
        tw::fallback::buildFallBackView(&root);
        tw::notification::buildFailureMessageView(&root);
        tw::async::buildAsyncModule(nullptr, tw::async::SceneSettings{{std::string(GameConstants::MainMenuScene)}});
        tw::spalsh::buildSplashModule();
        tw::uirootmanager::buildUIRootManagerModule();
        engine::GameObject& signIn = tw::login::buildLoginModule();
        // Hears the login module's shared banner signal and goes with the sign-in canvases.
        tw::notification::buildNotificationModule(
            nullptr, {signIn.findChild("LoginCanvas"), signIn.findChild("RegisterCanvas")});
        tw::sessionExpire::v2::buildSessionExpiredModule();
        tw::internethandler::buildInternetHandlerModule();
        tw::internethandler::buildNoInternetConnection();
    });
    // The main-menu scene: the hub (screens that are not built yet show a placeholder panel) and the
    // matchmaking panels laid over it. One step per module, so that its asynchronous load builds over
    // several frames; everything wakes together once the last module is there.
    using Step = engine::SceneManager::Builder;
    runtime.scenes().registerScene(
        std::string(GameConstants::MainMenuScene),
        std::vector<Step>{
            [](engine::Scene&) {
                using tw::mainmenu::v2::CanvasType;
                tw::mainmenu::buildMainMenuScene({CanvasType::Profile, CanvasType::Settings, CanvasType::Deck,
                                                  CanvasType::FriendChallenge, CanvasType::GameWall,
                                                  CanvasType::Leaderboard, CanvasType::Achievements,
                                                  CanvasType::DailyBonus, CanvasType::Tournment, CanvasType::Hints,
                                                  CanvasType::SpecialEvents, CanvasType::Campaign,
                                                  CanvasType::AchievementMissions, CanvasType::DailyAchievements});
            },
            [](engine::Scene&) { tw::profile::v2::buildProfileModule(); },
            [](engine::Scene&) { tw::settings::v2::buildSettingsModule(); },
            [](engine::Scene&) { tw::deck::buildDeckModule(); },
            [](engine::Scene&) { tw::friendchallenge::v2::buildFriendChallengeModule(); },  // the friends panel and the banner
            [](engine::Scene&) { tw::gameWall::buildGameWallModule(); },
            [](engine::Scene&) { tw::leaderboard::v2::buildLeaderboardModule(); },
            [](engine::Scene&) { tw::achievements::v2::buildAchievementModule(); },
            [](engine::Scene& scene) {
                // The waiting-bonus marker sits on the hub's Daily bonus button.
                engine::GameObject* button = nullptr;
                for (engine::GameObject* root : scene.rootObjects()) {
                    if (root->name() != "MainMenuBootStrap") continue;
                    button = root->findChild("MainMenuCanvas/MainMenuView/MainPanel/MenuButtons/DailyBonusButton");
                }
                tw::dailybonus::v2::buildDailyBonusModule(nullptr, button);
            },
            [](engine::Scene&) { tw::dailyAchievements::v2::buildDailyAchievementModule(); },
            [](engine::Scene&) { tw::achievementMissions::v2::buildAchievementMissionModule(); },
            [](engine::Scene&) { tw::tournaments::v2::buildTournamentModule(); },
            [](engine::Scene&) { tw::campaign::v2::buildCampaignModule(); },
            [](engine::Scene&) { tw::hints::v2::buildHintsModule(); },
            [](engine::Scene&) { tw::specialEvents::buildSpecialEventsModule(); },
            [](engine::Scene&) { tw::matchmaking::buildMatchMakingModule(); },
        });
    // The match scene, loaded additively over the main menu by the matchmaking hand-off.
    runtime.scenes().registerScene(std::string(GameConstants::GamePlayScene),
                                   [](engine::Scene&) { tw::game::v2::buildGamePlayModule(); });
}

bool App::start() {
    if (!host().started()) {
        logging::error("the client cannot start without its data folder");
        return false;
    }
    if (settings_.sound != nullptr && !runtime_.audio().output()) settings_.sound->attachSound(runtime_);
    if (runtime_.scenes().loadScene(GameConstants::LoginScene) == nullptr) {
        logging::error("the first scene could not be loaded");
        return false;
    }
    return true;
}

int App::run() { return run({}); }

int App::run(const std::function<bool()>& afterFrame) {
    if (!start()) return 1;
    for (int frame = 0; settings_.frames == 0 || frame < settings_.frames; ++frame) {
        runtime_.step(settings_.frameSeconds);
        if (runtime_.application().quitRequested()) break;
        if (afterFrame && !afterFrame()) break;
        host().pace();
    }
    return 0;
}

}  // namespace app
