/*
 * Steers one toss from opening to result. The call comes from a click, sent through the view's
 * animation, or from the countdown, sent at once; both paths set callMade_ and isHead_ and end in
 * TossSelectionSignal. The answer returns as TossSelectionResponseSignal, while the coin itself
 * arrives separately as a script push. Opening the toss resets callMade_, which is what lets a
 * failed call be made again.
 */
#include "matchmaking/TossSelectionMediator.h"
#include "ioc/Injector.h"

#include "common/AnalyticsFunctions.h"
#include "log/Log.h"
#include "matchmaking/NetworkStatus.h"

namespace com::tarnwickgames::matchmaking {

void TossSelectionMediator::inject(ioc::Injector& in) {
    client_ = in.get<backend::Client>();
    tossSelection_ = in.get<TossSelectionSignal>();
    authentication_ = in.get<login::IAuthenticationInfo>();
    challenge_ = in.get<IChallenge>();
    random_ = in.get<MatchMakingRandom>();
}

void TossSelectionMediator::onRegister() {
    view().Initialize();
    view().ShowPlayerName(authentication_->displayName);
    // This listener and the push membership below capture the mediator, so leave() has to drop
    // both before it goes away.
    clickListener_ = view().onTossSelectionSignal.addListener([this](const std::string& s) { onTossSelectionClicked(s); });
    scriptPush_ = client_->pushes().scriptMessage.join([this](const backend::PushMessage& m) { onScriptMessageArrived(m); });
    listenTo<EnableTossSelectionViewSignal>(&TossSelectionMediator::onTossSelectionEnable);
    listenTo<TossSelectionResponseSignal>(&TossSelectionMediator::onTossSelectionResponse);
    listenTo<LogoutSeccessSignal>(&TossSelectionMediator::OnLogout);
}

void TossSelectionMediator::onRemove() { leave(); }

void TossSelectionMediator::OnLogout(bool removed) {
    if (removed) leave();
}

// Can run twice, at logout and again on removal, so the click id is cleared once its listener is
// gone.
void TossSelectionMediator::leave() {
    common::FunctionTimer::Stop(timer_);
    scriptPush_.leave();
    view().onTossSelectionSignal.removeListener(clickListener_);
    clickListener_ = {};
}

void TossSelectionMediator::onTossSelectionEnable(bool show) {
    view().OnShow(show);
    if (!show) return;
    view().ClearTossResult();
    callMade_ = false;
    view().setTimerText(std::to_string(static_cast<int>(TossSeconds)));
    // The side is picked when the toss opens and copied into the last callback, so the draw is
    // already settled when the time runs out.
    const std::string automatic = random_->pick("heads", "tails");
    // A toss can be reopened while an earlier countdown is still held; without this stop, both
    // could make a call.
    common::FunctionTimer::Stop(timer_);
    timer_ = common::FunctionTimer::Create(
        view().gameObject(), TossSeconds,
        [this] {
            // No call is made for a player who lost the connection; the countdown stays stopped.
            if (isDeviceOnline()) return;
            common::FunctionTimer::Stop(timer_);
            view().setTimerText("");
        },
        [this](int left) { view().setTimerText(std::to_string(left)); },
        [this, automatic] {
            if (callMade_) return;
            isHead_ = automatic == "heads";
            sendCall(automatic);
        });
}

void TossSelectionMediator::onTossSelectionClicked(const std::string& selection) {
    if (callMade_) {
        logging::info("toss already called; click ignored");
        return;
    }
    // Set at once, although the call leaves only after the view's delay: a second click during the
    // animation must not send another call.
    callMade_ = true;
    isHead_ = selection == "heads";
    common::FunctionTimer::Stop(timer_);
    // The callback owns the signal and the side and does not use the mediator, so the delayed call
    // does not depend on its lifetime.
    view().playToss([signal = tossSelection_, selection] { signal->dispatch(selection); });
}

// The countdown's path: it dispatches directly, without the coin animation or its delay.
void TossSelectionMediator::sendCall(const std::string& selection) {
    callMade_ = true;
    tossSelection_->dispatch(selection);
}

void TossSelectionMediator::onTossSelectionResponse(const std::string& playerId, const std::optional<bool>&,
                                                    const std::string& message) {
    // Both must be empty. A message without a winner is a real answer: it is shown below and the
    // view stays open.
    if (playerId.empty() && message.empty()) {
        // The call never reached the backend (a dropped link): the toss starts over, so the player, or the
        // countdown, calls again.
        logging::warn("the toss call got no answer; the toss starts over");
        onTossSelectionEnable(true);
        return;
    }
    logging::info("ResponseToss : " + message);
    // isHead_ is the side called, so the coin shown here follows the call; the coin push sets the
    // actual result.
    view().UpdateTossResults(isHead_, message);
    if (!playerId.empty()) view().OnShow(false);
}

void TossSelectionMediator::onScriptMessageArrived(const backend::PushMessage& message) {
    // The push is dropped only when both hold: the opponent is marked as disconnected and this
    // device is offline too.
    if (challenge_->opponentDisconnected && !isDeviceOnline()) return;
    if (message.extCode() != "JobSelectionMessage") return;
    const backend::Document data = message.data();
    // Comparing with true turns away a missing flag as well as a false one.
    if (data.getBool("TossSelection") != true) return;
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_select_toss", "username", authentication_->displayName);
    if (data.getBool("tossWon") != true) return;
    const auto option = data.getBool("tossOption");
    // Without the option there is no side to show, so text and coin stay as they are.
    if (!option) return;
    // "tossOption" true: the coin shows tails.
    view().UpdateTossResult(!*option);
    common::AnalyticsFunctions::TriggerAnalyticsEvent(
        *option ? "response_select_toss_success" : "response_select_toss_failure", "username",
        authentication_->displayName);
}

}  // namespace com::tarnwickgames::matchmaking
