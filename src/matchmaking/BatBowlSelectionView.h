#pragma once
// The batting-or-bowling choice: the winner's two buttons, the loser's waiting panel, the countdown,
// the toss message and the winner's job, shown for 2 seconds. Clicks are raised on
// onTossSelectionSignal with "batting" or "bowling".

#include <functional>
#include <memory>
#include <string>

#include "common/UIView.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace com::tarnwickgames::matchmaking {

class BatBowlSelectionView : public common::UIView {
public:
    static constexpr float JobShownSeconds = 2.f;

    engine::Ref<engine::Button> m_batBtn;
    engine::Ref<engine::Button> m_bowlBtn;
    engine::Ref<engine::GameObject> m_tossFailPanel;
    engine::Ref<engine::Text> m_timerText;
    engine::Ref<engine::Text> m_tossResultText;
    engine::Ref<engine::Text> m_jobSelectedText;
    engine::Ref<engine::GameObject> m_jobPanelPopup;
    engine::Ref<engine::GameObject> m_animationpanel;
    std::string userName;
    // The live player model, set by the mediator: the opponent's toss message fills an empty
    // toss-result text.
    std::shared_ptr<data::IPlayer> player;

    // "batting" or "bowling", after "ButtonClick".
    engine::Event<std::string> onTossSelectionSignal;

    // The two buttons: "ButtonClick", then onTossSelectionSignal with "batting" / "bowling".
    void onBatClick();
    void onBowlClick();

    // The loser's panel (true) or the winner's two buttons (false).
    void LostToss(bool show);
    void disableOptions(bool show);
    void ShowToosResult(const std::string& message);
    void ShowJobSelection(const std::string& response, bool enable);
    void ShowPlayerName(const std::string& displayName) { userName = displayName; }
    void setTimerText(const std::string& text);
    // Shows the winner's job for JobShownSeconds, hides it and then runs `then`.
    void playJob(const std::string& winnerJob, std::function<void()> then);

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine jobRoutine(std::string winnerJob, std::function<void()> then);

    engine::ListenerId batListener_{};
    engine::ListenerId bowlListener_{};
};

}  // namespace com::tarnwickgames::matchmaking
