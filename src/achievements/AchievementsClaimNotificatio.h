#pragma once
// The earned-achievement notice: an earned message slides the notice in (to the local height 105);
// its button fetches the achievement list, which opens the achievements panel, and puts the notice
// away again. It has no mediator: it takes its two signals from its module's context.

#include <memory>
#include <vector>

#include "achievements/AchievementSignals.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::achievements::v2 {

class AchievementsClaimNotificatio : public engine::Behaviour {
public:
    AchievementsClaimNotificatio() = default;
    AchievementsClaimNotificatio(const AchievementsClaimNotificatio&) = delete;

    static constexpr float kShownHeight = 105.f;

    engine::Ref<engine::GameObject> AchievementNotificationPoUp;
    engine::Ref<engine::Button> AchievementBtn;
    engine::Ref<engine::Text> AchievementsText;

    void onEarned(const std::vector<AchievementEarnedData>& earned);
    void onAchievementClicked();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<GetAchievementSignal> getAchievementSignal;
    std::shared_ptr<AchievementEarnedDataSignal> achievementEarnedDataSignal;
    ioc::ScopedListener earnedListener_;
    engine::ListenerId buttonListener_{};
    bool hooked_ = false;
};

}  // namespace com::tarnwickgames::achievements::v2
