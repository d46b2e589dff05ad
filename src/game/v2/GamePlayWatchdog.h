#pragma once
// The waiting and disconnection timelines of the live match screen, on the engine's (scaled) clock:
//   - start watchdog: `startSeconds` for the backend's "StartMatch"; asks for the start once more at
//     `askAgainAt` seconds left and gives the match up at 0. It has its own slot, so a disconnect
//     countdown neither stops it nor lets it give up a match that has started;
//   - opponent connection: popup, 1 s, a countdown of `disconnectSeconds`, the match marked done, a
//     `graceSeconds` grace, then the give-up; "connected" stops it and undoes the done mark it made;
//   - catch-up: the backend reachable again while the opponent is to play asks for the latest turn;
//   - give-up wait: when no result push comes `resultWaitSeconds` after a give-up, the player is let out.
// The match screen's view owns one and wires the hooks to its signals and widgets.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "game/v2/IMatchInfo.h"

namespace com::tarnwickgames::game::v2 {

class GamePlayWatchdog : public engine::Behaviour {
public:
    struct Settings {
        double startSeconds = 15.0;
        int askAgainAt = 5;
        double disconnectSeconds = 10.0;  // the countdown length the screen shows
        double graceSeconds = 5.0;
        double resultWaitSeconds = 10.0;
    };
    struct Hooks {
        std::function<void()> askForStart;          // "SetMatchFlag" once more
        std::function<void(int)> showStartSeconds;  // watchdog seconds; -1 hides them
        std::function<void()> giveUp;               // "finishMatch" for the give-up command
        std::function<void()> requestCatchUp;       // "GetScoreCard"
        std::function<void(bool, const std::string&)> showPopup;  // opponent connection popup, text
        std::function<void()> noResult;             // the give-up brought no result: let the player out
    };

    GamePlayWatchdog() = default;
    GamePlayWatchdog(std::shared_ptr<IMatchInfo> matchInfo, Hooks hooks, Settings settings)
        : matchInfo_(std::move(matchInfo)), hooks_(std::move(hooks)), settings_(settings) {}

    // Sets the model and the hooks (the flow controller, at registration).
    void configure(std::shared_ptr<IMatchInfo> matchInfo, Hooks hooks, Settings settings) {
        matchInfo_ = std::move(matchInfo);
        hooks_ = std::move(hooks);
        settings_ = settings;
    }
    // Waits for the result push of a give-up started elsewhere (the HUD's automatic-play limit).
    void awaitResult() { resultWait_ = settings_.resultWaitSeconds; }
    // Starts the start watchdog (at registration).
    void OpponentNotStartedChek();
    // "StartMatch" came: the watchdog stops and its seconds hide.
    void stopTimer();
    // The opponent's connection changed ("disconnected": true).
    void connectionStatus(bool disconnected, const std::string& description);
    // The backend's availability changed; `started` is whether the controller has run a frame.
    void onBackendAvailable(bool available, bool started);
    // A result push arrived: the give-up wait ends.
    void resultArrived() { resultWait_.reset(); }

    bool isGameStarted() const { return gameStarted_; }
    bool opponentDisconnected() const { return opponentDisconnected_; }

    void update() override;

private:
    void fireGiveUp();

    std::shared_ptr<IMatchInfo> matchInfo_;
    Hooks hooks_;
    Settings settings_;
    bool gameStarted_ = false;
    bool opponentDisconnected_ = false;
    std::optional<double> startLeft_;      // the watchdog's own slot
    int lastShownSecond_ = -1;
    bool askedAgain_ = false;
    std::optional<double> beforeCountdown_;  // the 1 s before the countdown
    std::optional<double> countdownLeft_;
    std::optional<double> graceLeft_;
    bool graceMarkedDone_ = false;
    std::optional<double> popupHideIn_;
    std::optional<double> resultWait_;
};

}  // namespace com::tarnwickgames::game::v2
