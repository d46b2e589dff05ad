/*
 * Runs the levels panel on its own copy of one campaign. UpdateView lays out the buttons and
 * selects a level through onLevelClick, which fills the detail widgets and sets m_matchId and
 * m_match for the unlock and play buttons to send. campaignMatchUnlockList has one entry per shown
 * level and overrides the copied unlocked flag, so an unlock made here holds until that list is
 * cleared. An unlock is a round trip: OnUnlockclicked stores the match id, and showUnlockResponse
 * takes it back and applies the answer to that level.
 */
#include "campaign/PlayerCampaignLevelsView.h"

#include <algorithm>

#include "campaign/CampaignPictures.h"
#include "common/AnalyticsFunctions.h"
#include "common/ResourceProvide.h"
#include "tween/Sequence.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::campaign::v2 {

namespace {

constexpr std::string_view kSheet = "UI_Mainmenu";
constexpr float kPopupSeconds = 0.25f;
// Counted from the start of the sequence: the popup grows until 0.25 seconds, stays at full size
// until 2 and is back at scale 0 at 2.25.
constexpr float kPopupShrinkAt = 2.f;
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void setShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (auto* b = button.get()) b->gameObject().setActive(shown);
}

}  // namespace

void PlayerCampaignLevelsView::onEnable() {
    UIView::onEnable();
    for (std::size_t i = 0; i < m_LevelsButton.size(); ++i) {
        // The index is captured by value, so each button keeps its own level after the loop has
        // ended.
        hooks_.hook(m_LevelsButton[i], [this, i] { onLevelClick(static_cast<int>(i)); });
    }
    hooks_.hook(m_unlockButton, [this] { OnUnlockclicked(); });
    hooks_.hook(m_playButton, [this] { onCampaignMatchPlayClick(); });
    hooks_.hook(m_backButton, [this] { OnBackClicked(); });
    campaignMatchUnlockList.clear();
}

void PlayerCampaignLevelsView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
    campaignMatchUnlockList.clear();
}

// Hiding drops the sprite sheet that UpdateView adds; showing alone does not add it.
void PlayerCampaignLevelsView::OnShow(bool show) {
    UIView::OnShow(show);
    if (!show) common::ResourceProvide::RemoveSpriteSheet(kSheet);
}

// Seven matches on five buttons give 5, three matches give 3. An index below this result is valid
// in both m_matches and m_LevelsButton, which the loops and onLevelClick rely on.
int PlayerCampaignLevelsView::shownLevels() const {
    return static_cast<int>(std::min(m_matches.size(), m_LevelsButton.size()));
}

// The level must be a valid index into m_LevelsButton. The state image is child 2, so a button
// with fewer than three children is left as it is.
void PlayerCampaignLevelsView::setStateIcon(int level, std::string_view picture) {
    engine::Button* button = m_LevelsButton[static_cast<std::size_t>(level)].get();
    if (button == nullptr || button->gameObject().childCount() <= StateIconChild) return;
    if (auto* icon = button->gameObject().child(StateIconChild).getComponent<engine::Image>()) {
        icon->setSprite(CampaignPictures::load(picture));
    }
}

void PlayerCampaignLevelsView::raise(int level) {
    engine::Button* button = m_LevelsButton[static_cast<std::size_t>(level)].get();
    if (button == nullptr) return;
    engine::Transform& at = button->gameObject().transform();
    const engine::Vec3 p = at.position();
    // The lift is added to the current position, so a second call would raise the button further.
    // UpdateView calls this at most once per button: its first loop lifts unlocked levels, its
    // last one only a locked level.
    at.setPosition({p.x, p.y + RaisedBy, p.z});
}

void PlayerCampaignLevelsView::UpdateView(const Campaign& campaign) {
    // Showing comes before the fill, because onEnable clears campaignMatchUnlockList and would
    // empty one filled earlier.
    OnShow(true);
    m_matches = campaign.matches;
    m_campaign = campaign;
    m_match = {};
    // With no id the play button sends nothing until a level is selected, so the match of the
    // campaign shown before cannot be started.
    m_matchId.clear();
    setText(m_starNameText, campaign.starName + " Campaign");
    common::ResourceProvide::AddSpriteSheet(kSheet);
    if (auto* image = starImage.get()) image->setSprite(CampaignPictures::star(campaign.starName));

    // Only the matches that exist get a level, and only the levels there are buttons for.
    const int levels = shownLevels();
    for (std::size_t i = 0; i < m_LevelsButton.size(); ++i) {
        if (auto* b = m_LevelsButton[i].get()) b->gameObject().setActive(static_cast<int>(i) < levels);
    }
    campaignMatchUnlockList.clear();
    // An answer still on its way belongs to the campaign shown before. With the id forgotten it
    // still shows its popup but changes no level.
    unlockRequested_.reset();
    for (int i = 0; i < levels; ++i) {
        const matches& match = m_matches[static_cast<std::size_t>(i)];
        campaignMatchUnlockList.emplace_back(match.matchId, match.unlocked);
        if (engine::Button* button = m_LevelsButton[static_cast<std::size_t>(i)].get()) {
            engine::Transform& at = button->gameObject().transform();
            const engine::Vec3 p = at.localPosition();
            // Takes back an earlier lift: a local y of -538 is above -580 and returns to -573,
            // while a button at -580 or lower keeps its place.
            if (p.y > -580.f) at.setLocalPosition({p.x, RestingY, 0.f});
        }
        if (match.unlocked && match.completed) {
            setStateIcon(i, CampaignPictures::Completed);
        } else if (match.unlocked) {
            raise(i);
            setStateIcon(i, CampaignPictures::PlayAvailable);
            onLevelClick(i);
        } else {
            setStateIcon(i, CampaignPictures::Locked);
            onLevelClick(0);
        }
    }
    if (campaign.finishesMatchesCount >= 5 && levels > 4) onLevelClick(4);
    // The first match not completed has the last word on the selection. With levels completed,
    // completed, playable, locked, locked, the loop above selects 2, then 0 twice; this one
    // settles on 2, which is already raised. Were level 2 locked as well, it would be raised here.
    for (int i = 0; i < levels; ++i) {
        const matches& match = m_matches[static_cast<std::size_t>(i)];
        if (match.completed) continue;
        onLevelClick(i);
        if (!match.unlocked) raise(i);
        break;
    }
}

// Runs for a tap and for the selections UpdateView makes, and sends the analytics event for both.
// A level outside the shown ones changes nothing.
void PlayerCampaignLevelsView::onLevelClick(int level) {
    if (level < 0 || level >= shownLevels()) return;
    const matches& m = m_matches[static_cast<std::size_t>(level)];
    common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
        "click_playercampaign_level", {"username", "level"}, {userName, std::to_string(level)});
    setText(m_targetDescription, m.target.description);
    // showUnlockResponse compares the answered level with this one to decide whether the buttons
    // on screen must change.
    currentLevel = level;
    setText(m_rewardsHeadingText, m.completed ? "Rewarded" : "Rewards");
    setText(m_teamNameText, m.target.teamName + " Vs " + m.matchScoreCard.teamName);
    setText(m_descriptionText, m.description);
    for (int i = 0; i < shownLevels(); ++i) {
        engine::Button* button = m_LevelsButton[static_cast<std::size_t>(i)].get();
        if (button == nullptr || button->gameObject().childCount() <= MarkerChild) continue;
        button->gameObject().child(MarkerChild).setActive(i == level);
    }
    rewardSlots().show(m.rewards.rewardsList);
    m_matchId = m.matchId;
    m_match = m;
    showPlayOrUnlock(m.unlocked);
    if (auto* play = m_playButton.get()) play->setInteractable(!m.completed);
    // The fetched flag above is only the starting point. For a match fetched as locked and
    // unlocked since, the list entry is true and this second call swaps the unlock button for the
    // play button.
    if (static_cast<std::size_t>(level) < campaignMatchUnlockList.size()) {
        showPlayOrUnlock(campaignMatchUnlockList[static_cast<std::size_t>(level)].IsUnlocked());
    }
}

// The handles are matched to the members of CampaignRewardSlots by position. Many share a type, so
// two swapped handles would still compile and fill the wrong widgets.
CampaignRewardSlots PlayerCampaignLevelsView::rewardSlots() const {
    return {m_rewardCoinsObject, m_rewardCardsObject, m_rewardCoinsText, m_rewardCardsText, m_cardNameText,
            m_cardLevelNameText, rewardCoinImage, cardBG, cardFrame, playerIcon, playerType, rewardQuestionMark};
}

void PlayerCampaignLevelsView::showPlayOrUnlock(bool unlocked) {
    setShown(m_playButton, unlocked);
    setShown(m_unlockButton, !unlocked);
}

void PlayerCampaignLevelsView::popup(const std::string& message) {
    engine::GameObject* shown = m_responsePopup.get();
    if (shown == nullptr) return;
    shown->setActive(true);
    setText(m_unlockResponseText, message);
    // A popup still running has its shrink pending, which would close the new message early, so
    // its tweens are stopped before the scale restarts from 0.
    tween::killAll(*shown);
    shown->transform().setLocalScale({0.f, 0.f, 0.f});
    tween::Sequence sequence;
    sequence.insert(0.f, tween::scale(*shown, 1.f, kPopupSeconds));
    sequence.insert(kPopupShrinkAt, tween::scale(*shown, 0.f, kPopupSeconds));
}

void PlayerCampaignLevelsView::showUnlockResponse(const std::string& message, bool response) {
    // The answer belongs to the match it was asked for, even when another level is selected now.
    const std::optional<std::string> requested = std::exchange(unlockRequested_, std::nullopt);
    const auto entry = std::find_if(campaignMatchUnlockList.begin(), campaignMatchUnlockList.end(),
                                    [&](const campaignMatchUnlock& e) { return requested && e.MatchId() == *requested; });
    // The position in the list is also the level. It is -1 when no request is pending or the match
    // is not listed, and then only the popup and the analytics event follow.
    const int level = entry == campaignMatchUnlockList.end()
                          ? -1
                          : static_cast<int>(std::distance(campaignMatchUnlockList.begin(), entry));
    if (level >= 0 && level == currentLevel) showPlayOrUnlock(response);
    popup(message);
    if (auto* text = m_unlockResponseText.get()) text->setColor(response ? kGreen : kRed);
    if (response) {
        common::AnalyticsFunctions::TriggerAnalyticsEvent("response_playercampaign_unlock_success", "username", userName);
        if (level >= 0) {
            // m_matches keeps its fetched flag; this entry is what onLevelClick reads when the
            // level is selected again.
            entry->setIsUnlocked(true);
            setStateIcon(level, CampaignPictures::PlayAvailable);
        }
    } else {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_playercampaign_unlock_failure", {"username", "failuremessage"}, {userName, message});
    }
}

void PlayerCampaignLevelsView::onCampaignMatchPlayClick() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_playercampaign_play", "username", userName);
    // Only type 0 may be played. Types 1 and 2 show the message and dispatch nothing.
    if (m_campaign.campaignType != static_cast<int>(CampaignType::onGoingCampaigns)) {
        popup("Campaign finished, can't play right now !!");
        return;
    }
    if (m_matchId.empty()) return;  // no match is selected
    if (campaignPlaySignal) campaignPlaySignal->dispatch(m_match);
}

void PlayerCampaignLevelsView::OnUnlockclicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_playercampaign_unlock", "username", userName);
    // Stored before the dispatch, so that even an answer arriving during it finds the match it
    // belongs to.
    unlockRequested_ = m_matchId;
    if (unlockCampaignSignal) unlockCampaignSignal->dispatch(UnlockCampaign{m_campaign.campaignId, m_matchId});
}

// Asks for the campaign list again and activates m_campaignPanel, which onMatchmaking deactivates
// when a match starts.
void PlayerCampaignLevelsView::OnBackClicked() {
    if (getCampaignsListSignal) getCampaignsListSignal->dispatch();
    if (auto* panel = m_campaignPanel.get()) panel->setActive(true);
}

void PlayerCampaignLevelsView::onMatchmaking() {
    OnShow(false);
    if (auto* panel = m_campaignPanel.get()) panel->setActive(false);
}

}  // namespace com::tarnwickgames::campaign::v2
