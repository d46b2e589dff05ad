/*
 * Fills one mission row and handles its two buttons. Initialize writes the texts, picks the button
 * state, stores the mission with its two callbacks and plays a short pop-in. A click later passes
 * the stored mission to the matching callback. Because rows are reused, Initialize has to set
 * again what an earlier mission or click changed.
 */
#include "dailyAchievements/DailyAchievementItemView.h"

#include "common/AudioManager.h"
#include "common/ResourceName.h"
#include "common/ResourceProvider.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

namespace {

constexpr std::string_view kIconFolder = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/Daily_Missions/";
constexpr float kPopInFrom = 0.6f;
constexpr float kPopInSeconds = 0.45f;
constexpr float kPopInDelay = 0.15f;

// This helper and setText skip an empty reference, so a row lacking a widget still fills the rest.
void show(const engine::Ref<engine::Button>& button, bool visible) {
    if (engine::Button* b = button.get()) b->gameObject().setActive(visible);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

}  // namespace

// Names are compared exactly, case included; a name not listed here gets "Play".
std::string_view playLabel(std::string_view name) {
    if (name == "updateTwoCards") return "Update";
    if (name == "unlockCard") return "Unlock";
    if (name == "friendJoin") return "Share";
    if (name == "joinTournament") return "Join";
    if (name == "createFivePrivateTournaments" || name == "createAPrivateTournament") return "Create";
    return "Play";
}

void DailyAchievementItemView::Initialize(const DailyAchievement& mission, PlayAction playAction,
                                          ClaimAction claimAction) {
    if (engine::Image* icon = m_dailyAchievementIcon.get()) {
        // The name comes from the backend: only a plain name may reach the asset path.
        if (common::isPlainResourceName(mission.name)) {
            if (auto sprite = common::ResourceProvider::GetResource(std::string(kIconFolder) + mission.name)) {
                icon->setSprite(*sprite);
            }
        }
    }
    setText(m_dailyAchievementNameText, mission.tittle);
    setText(m_dailyAchievementDescriptionText, mission.description);
    // The progress is not clamped: 3 of 5 reads "3/5", and 7 of 5 would read "7/5".
    setText(m_achievementCurrentLevelValueText,
            std::to_string(mission.currentValue) + "/" + std::to_string(mission.targetValue));
    setText(m_DailyachievementRewardCoinsText, std::to_string(mission.rewards.Coins));
    setText(m_DailyachievementRewardCrickCoinsText, std::to_string(mission.rewards.CrickCoins));
    setText(m_DailyachievementRewardXPText, std::to_string(mission.rewards.xp));

    // Three states come out of two flags. Claimable and unclaimed shows "Claim"; neither flag
    // shows the play button; a claimed mission first takes the else branch, then the next block
    // swaps play for a disabled "Claimed", whatever canClaim says.
    if (mission.canClaim && !mission.isClaimed) {
        show(m_claimBtn, true);
        // Needed on a reused row, since showClaimed may have disabled the button for an earlier
        // mission.
        if (m_claimBtn) m_claimBtn->setInteractable(true);
        setText(m_claimText, "Claim");
        show(m_playBtn, false);
    } else {
        show(m_playBtn, true);
        show(m_claimBtn, false);
    }
    if (mission.isClaimed) {
        show(m_playBtn, false);
        showClaimed();
    }
    setText(m_playText, std::string(playLabel(mission.name)));

    // Kept as a copy, so a click acts on the mission this row shows now, even if the caller's list
    // is gone.
    dailyAchievement = mission;
    m_onPlayClick = std::move(playAction);
    m_onClaimClick = std::move(claimAction);
    gameObject().setActive(true);
    // Ends a pop-in still running from the previous fill, which would otherwise compete with the
    // new one. The row then waits 0.15 s at 0.6 scale and grows for 0.45 s, reaching full size
    // after 0.6 s.
    tween::killAll(gameObject());
    gameObject().transform().setLocalScale({kPopInFrom, kPopInFrom, kPopInFrom});
    tween::scale(gameObject(), 1.f, kPopInSeconds).setDelay(kPopInDelay);
}

void DailyAchievementItemView::showClaimed() {
    show(m_claimBtn, true);
    if (m_claimBtn) m_claimBtn->setInteractable(false);
    setText(m_claimText, "Claimed");
}

void DailyAchievementItemView::onClaimClick() {
    common::AudioManager::PlaySound("ButtonClick");
    // Without a callback the click only makes its sound, and the row does not turn to "Claimed".
    if (!m_onClaimClick) return;
    // Marked only when the claim went out: a guest's tap sends nothing and the row stays claimable.
    if (m_onClaimClick(dailyAchievement)) showClaimed();
}

void DailyAchievementItemView::onPlayClick() {
    common::AudioManager::PlaySound("ButtonClick");
    if (m_onPlayClick) m_onPlayClick(dailyAchievement);
}

// The handlers capture this row, so each hook made here is undone in onDisable.
void DailyAchievementItemView::onEnable() {
    hooks_.hook(m_claimBtn, [this] { onClaimClick(); });
    hooks_.hook(m_playBtn, [this] { onPlayClick(); });
}

void DailyAchievementItemView::onDisable() { hooks_.clear(); }

// A copied row starts with references to the widgets of the row it came from; the map swaps them
// for the copy's own. A new widget field has to be added here as well, or copies would write into
// the source row.
void DailyAchievementItemView::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    m_claimBtn = map(m_claimBtn.get());
    m_playBtn = map(m_playBtn.get());
    for (auto* t : {&m_dailyAchievementNameText, &m_dailyAchievementDescriptionText, &m_DailyachievementRewardCoinsText,
                    &m_DailyachievementRewardCrickCoinsText, &m_DailyachievementRewardXPText,
                    &m_achievementCurrentLevelValueText, &m_claimText, &m_playText}) {
        *t = map(t->get());
    }
    m_dailyAchievementIcon = map(m_dailyAchievementIcon.get());
}

}  // namespace com::tarnwickgames::dailyAchievements::v2
