/*
 * Runs the leaderboards screen from board choice to invitation. The list form of Initialize stores
 * the player's key and icon, fills the dropdown and selects a default board; the selection stores
 * the short code and dispatches it, and the row form of Initialize accepts only an answer with
 * that code. The list must therefore come before the rows. Accepted rows feed the scroller, which
 * calls back for its cells, as well as the header and the own-row bar. A click in a cell comes
 * back here and ends in an invitation or, for a guest, in a sign-in prompt.
 */
#include "leaderboard/LeaderboardsView.h"

#include "Utitlity/SaveSystem.h"
#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/AudioManager.h"
#include "common/GameConstants.h"
#include "common/ResourceProvide.h"
#include "engine/Color.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::leaderboard::v2 {
namespace {

constexpr const char* kAttributionToken = "lbview";
constexpr engine::Color kGreen{0.2f, 0.75f, 0.3f, 1.f};
constexpr engine::Color kRed{0.85f, 0.2f, 0.2f, 1.f};

}  // namespace

void LeaderboardsView::awake() {
    UIView::awake();
    // The scroller then gets its row count and cell contents from getDataCount and setCellContent.
    if (m_scroller) m_scroller->setListener(this);
}

void LeaderboardsView::onEnable() {
    UIView::onEnable();
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_leaderboard_scene", "username", m_playerEmaill);
    hooks_.hook(m_loginButton, [this] { OnLoginClick(); });
    hooks_.hook(m_registerButton, [this] { OnRegisterClick(); });
}

void LeaderboardsView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void LeaderboardsView::Initialize(const std::vector<LeaderboardCateogeryData>& leaderboards,
                                  const data::PlayerMetaData& player) {
    common::AttributionFunctions::TriggerAttributionEvent(kAttributionToken);
    playerLevel = player.playerLevel;
    m_playerEmaill = playerKey(player);
    m_playerIcon = player.icon;
    // The counterpart of the removal in OnShow(false): the widgets take their sprites from this
    // sheet while the screen is open.
    common::ResourceProvide::AddSpriteSheet(kAtlas);
    m_data.reset();
    m_leaderboardsList.clear();
    for (const auto& entry : leaderboards) {
        // kindOfBoard knows no kind for this code, so the board could show no rows. It is dropped
        // before the options are built, which keeps dropdown positions and list positions equal.
        if (entry.shortCode != "HonorLB") m_leaderboardsList.push_back(entry);
    }
    if (!m_dropDown) return;
    // A list arrives on every opening; without removing the earlier listener one choice would
    // trigger several requests.
    if (dropdownHooked_) m_dropDown->onValueChanged.removeListener(dropdownHook_);
    dropdownHook_ = m_dropDown->onValueChanged.addListener([this](int index) { onLeaderboardSelected(index); });
    dropdownHooked_ = true;
    std::vector<engine::Dropdown::Option> options;
    for (const auto& entry : m_leaderboardsList) options.push_back({entry.name, std::nullopt});
    // The level board is not in the backend's list entries used above; it gets the position just
    // past them, which onLeaderboardSelected relies on.
    options.push_back({playerLevel + " LeaderBoard", std::nullopt});
    m_dropDown->setOptions(std::move(options));
    // The dropdown names the board the list shows (the last option when there are fewer than five).
    m_dropDown->setValueWithoutNotify(kDefaultIndex);
    // Called directly because the value was set without notifying, so the default board is
    // requested by this call.
    onLeaderboardSelected(kDefaultIndex);
}

void LeaderboardsView::onLeaderboardSelected(int index) {
    // With three listed boards, 0 to 2 pick one of them and 3 is the level option. An index
    // outside the list, negative ones included, also means the level board.
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < m_leaderboardsList.size();
    m_selectedShortCode = listed ? m_leaderboardsList[static_cast<std::size_t>(index)].shortCode : playerLevelBoard(playerLevel);
    // The code is stored before it is dispatched, since an answer is compared with the stored one.
    getShortCodeSignal.dispatch(m_selectedShortCode);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_change_leaderboard", "username", m_playerEmaill);
}

void LeaderboardsView::Initialize(const LeaderboardRows& rows, const std::string& shortCode) {
    // After quick changes of board an older answer may come last: only the chosen board is shown.
    if (shortCode != m_selectedShortCode) return;
    m_data.reset();
    LeaderboardRows shown;
    for (const auto& row : rows) {
        // The player's row from rank 4 down belongs to the bar. If the player is fourth, the list
        // shows ranks 1, 2, 3 and 5; a top-three own row stays in the list.
        if (row && !(row->rank >= 4 && isOwnRow(*row, m_playerEmaill))) shown.push_back(row);
    }
    baseLeaderboards = std::move(shown);
    m_data = rows;
    // The new rows must be in place by now, because the scroller reads them through this view.
    if (m_scroller) m_scroller->reload();
    // The rows of one answer share a kind, so the first one decides the columns. An empty answer
    // leaves the header as it was.
    if (!rows.empty() && rows.front() && m_leaderboardHeader) m_leaderboardHeader->Initialize(rows.front()->kind());
    // Gets the full rows and not the filtered ones, from which the row it looks for has just been
    // removed.
    if (m_leaderboardPlayer) m_leaderboardPlayer->Initialize(rows, m_playerEmaill, m_playerIcon);
}

int LeaderboardsView::getDataCount() { return baseLeaderboards ? static_cast<int>(baseLeaderboards->size()) : 0; }

void LeaderboardsView::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    auto* item = dynamic_cast<LeaderboardItem*>(&cell);
    // Guards against a foreign cell type, a call before any rows have arrived and an index outside
    // the list.
    if (item == nullptr || !baseLeaderboards || index < 0 || index >= getDataCount()) return;
    item->Initialize((*baseLeaderboards)[static_cast<std::size_t>(index)],
                     [this](const std::string& address) { onFriendRequestClick(address); }, m_playerEmaill, m_playerIcon);
}

void LeaderboardsView::onFriendRequestClick(const std::string& address) {
    // A guest sends no invitation and sees the sign-in prompt, which ShowResponse hides again
    // after promptSeconds.
    if (m_playerType == common::GameConstants::GUEST) {
        if (m_loginPopUp) m_loginPopUp->setActive(true);
        startRoutine(ShowResponse());
        return;
    }
    if (leaderBoardFriendRequestSignal) leaderBoardFriendRequestSignal->dispatch(address);
    // Kept because the response carries no address, and the success event reports whom the player
    // invited.
    m_friendEmail = address;
}

engine::Routine LeaderboardsView::ShowResponse() {
    co_await engine::seconds(promptSeconds);
    if (m_loginPopUp) m_loginPopUp->setActive(false);
}

void LeaderboardsView::ShowFriendRequestResponse(const std::string& message, const std::string& response) {
    // Only this exact word counts as success; any other response gives red text and a failure
    // event with the message as its reason.
    const bool success = response == "success";
    if (m_friendrequestresponseText) {
        m_friendrequestresponseText->setText(message);
        m_friendrequestresponseText->setColor(success ? kGreen : kRed);
    }
    if (success) {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_add_friend_success", {"username", "friendusername"}, {m_playerEmaill, m_friendEmail});
    } else {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_add_friend_failure", {"username", "failuremessage"}, {m_playerEmaill, message});
    }
    if (!m_friendrequestpopup) return;
    engine::GameObject& popup = *m_friendrequestpopup;
    popup.setActive(true);
    // Starts from nothing so that the popup grows to full size in a quarter of a second. It starts
    // shrinking 4 seconds after opening and is switched off about 4.25 seconds in.
    popup.transform().setLocalScale({0.f, 0.f, 0.f});
    tween::scale(popup, engine::Vec3{1.f, 1.f, 1.f}, 0.25f);
    // The popup is passed as a parameter and not captured: a coroutine keeps copies of its
    // parameters, while the captures of this temporary lambda would be gone once the wait resumes.
    startRoutine([](engine::Ref<engine::GameObject> target) -> engine::Routine {
        co_await engine::seconds(4.f);
        // The popup may have been destroyed during the wait, so it is tested again here and once
        // more when the shrinking ends.
        if (!target) co_return;
        tween::scale(*target, engine::Vec3{0.f, 0.f, 0.f}, 0.25f).onComplete([target] {
            if (target) target->setActive(false);
        });
    }(m_friendrequestpopup));
}

// Shared first step of both prompt buttons: pauses the menu music and deletes the saved .dat files
// before the sign-in or registration panel is called up.
void LeaderboardsView::leaveForLogin() {
    if (auto* audio = common::AudioManager::instance()) audio->Pause("Mainmenu");
    Utitlity::SaveSystem::DeleteFilesWithExtension("*.dat");
}

void LeaderboardsView::OnLoginClick() {
    leaveForLogin();
    if (onEnableLoginPanelSignal) onEnableLoginPanelSignal->dispatch(true);
    // Follows the panel signal; each signal is optional and skipped on its own when it was not
    // provided.
    if (loadSceneSignal) loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
}

void LeaderboardsView::OnRegisterClick() {
    leaveForLogin();
    if (onEnableRegisterPanelSignal) onEnableRegisterPanelSignal->dispatch(true);
    if (loadSceneSignal) loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
}

void LeaderboardsView::OnShow(bool show) {
    m_data.reset();
    UIView::OnShow(show);
    if (show) return;
    common::ResourceProvide::RemoveSpriteSheet(kAtlas);
    // The dropdown has options only once a list has arrived, so closing the screen before that
    // leaves it alone.
    if (m_dropDown && !m_dropDown->options().empty()) m_dropDown->setValue(kDefaultIndex);
}

}  // namespace com::tarnwickgames::leaderboard::v2
