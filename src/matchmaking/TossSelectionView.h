#pragma once
// The coin toss: heads and tails buttons, the countdown, the side called, the result and the coins.
// Clicks are raised on onTossSelectionSignal with "heads" or "tails".

#include <functional>
#include <string>

#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace com::tarnwickgames::matchmaking {

class TossSelectionView : public common::UIView {
public:
    // Seconds between a click and the call, behind the coin animation, and the animation's rest.
    static constexpr float CallDelaySeconds = 1.5f;
    static constexpr float AnimationRestSeconds = 2.1f;

    engine::Ref<engine::Button> m_headsBtn;
    engine::Ref<engine::Button> m_tailsBtn;
    engine::Ref<engine::Text> m_timerText;
    engine::Ref<engine::Text> m_tossResultText;
    engine::Ref<engine::Text> m_TossSelected;
    engine::Ref<engine::GameObject> m_headsCoin;
    engine::Ref<engine::GameObject> m_tailsCoin;
    engine::Ref<engine::GameObject> m_TossAnimation;
    engine::Ref<engine::GameObject> m_matchNotFoundPanel;
    std::string userName;

    // "heads" or "tails", after "ButtonClick".
    engine::Event<std::string> onTossSelectionSignal;

    // The two buttons: "ButtonClick", then onTossSelectionSignal with "heads" / "tails".
    void onHeadsClick();
    void onTailsClick();

    // The coin push's result: "HEADS" or "TAILS" and the matching coin.
    void UpdateTossResult(bool isHeads);
    // The side this player called, the coin, and the backend's message.
    void UpdateTossResults(bool isHeads, const std::string& response);
    void showTossAnimation(bool enable);
    // A new toss starts blank: no side called, no result and no coin left from the last match.
    void ClearTossResult();
    void ShowPlayerName(const std::string& displayName) { userName = displayName; }
    void setTimerText(const std::string& text);
    // Shows the animation, runs `call` after CallDelaySeconds and hides the animation after the rest.
    void playToss(std::function<void()> call);

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void showCoin(bool isHeads);
    engine::Routine tossRoutine(std::function<void()> call);

    engine::ListenerId headsListener_{};
    engine::ListenerId tailsListener_{};
};

}  // namespace com::tarnwickgames::matchmaking
