/*
 * Draws the older leaderboard screen from two inputs, a list of boards and the rows of one board.
 * ShowLeaderboardListView fills the dropdown, picks a board and dispatches it on shortCodeSignal;
 * ShowLeaderboardView takes a board's rows, clones the hidden template for them and lets
 * ListItemView reveal the clones one at a time. Child 0 of the container is the template, so
 * clearing and revealing both leave it alone and work from child 1. DropDown_IndexChanged relies
 * on entries holding the boards in the dropdown's order.
 */
#include "leaderboard/LeaderBoardView.h"

#include <algorithm>
#include <cctype>

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace com::tarnwickgames::leaderboard::v2 {
namespace {

using leaderboard::LeaderBoard;
using leaderboard::LeaderBoardList;

constexpr const char* kPictures = "TP_Sprites/UI_Sprites/ProfilePics/";
constexpr const char* kDefaultPicture = "TP_Sprites/UI_Sprites/Leaderboard/SPRPlayerProfileIcon";

// The parameter is an unsigned char because std::tolower is undefined for negative char values.
// Addresses pass through here before they are compared, so letter case does not matter.
std::string lower(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

// A path with no picture falls back to the default one; if that is missing too, the image keeps
// the sprite it already has.
void setPicture(const engine::Ref<engine::Image>& image, const std::string& path) {
    if (!image) return;
    auto sprite = common::ResourceProvider::GetResource(path);
    if (!sprite) sprite = common::ResourceProvider::GetResource(kDefaultPicture);
    if (sprite) image->setSprite(*sprite);
}

// The row texts and showColumns both ask this, which keeps the filled texts and the visible
// columns in agreement.
bool resultsBoard(const std::string& code) { return code == "XPLB" || code == "HonorOriginalLB"; }

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

OlderBoardChoice olderBoardChoice(const std::vector<LeaderBoardList>& list) {
    OlderBoardChoice choice;
    for (const auto& entry : list) {
        if (entry.ShortCode() != "HonorLB") choice.offered.push_back(entry);
    }
    // Leaves before begin() is dereferenced below: an empty list has no chosen board, and
    // ShowLeaderboardListView then dispatches nothing.
    if (list.empty()) return choice;
    const auto xp = std::find_if(list.begin(), list.end(), [](const LeaderBoardList& e) { return e.ShortCode() == "XPLB"; });
    const auto chosen = xp != list.end() ? xp : list.begin();
    choice.chosen = *chosen;
    choice.dropdownIndex = static_cast<int>(chosen - list.begin());
    return choice;
}

void LeaderBoardItemView::onEnable() { hooks_.hook(SendFriendRequestButton, [this] { OnSendFriendRequest(); }); }

void LeaderBoardItemView::onDisable() { hooks_.clear(); }

// Replaces the widget references with what the map returns for them, so that a clone does not go
// on drawing into the template's widgets. A reference added to the class has to join these lists.
void LeaderBoardItemView::remapReferences(const engine::ReferenceMap& map) {
    for (auto* i : {&rankBadge, &ownMarker, &rankerBackground, &icon}) *i = map(i->get());
    for (auto* t : {&rankText, &nameText, &matchCountText, &winsText, &drawsText, &lossesText, &pointsText, &labelText,
                    &coinsText, &matchesText, &ballsText, &runsOrWicketsText}) {
        *t = map(t->get());
    }
    SendFriendRequestButton = map(SendFriendRequestButton.get());
}

// playerEmail and playerPicture must be set before this call, since the drawing it starts reads
// both at once.
void LeaderBoardItemView::InitializeLeaderBoard(const LeaderBoard& row) {
    leaderBoardInfo = row;
    LeaderBoardView();
}

void LeaderBoardItemView::LeaderBoardView() {
    const LeaderBoard& row = leaderBoardInfo;
    // playerEmail arrives already lower-cased, so only the row's side is converted. The empty test
    // keeps a player without an address from matching rows that have none either.
    const bool own = !playerEmail.empty() && playerEmail == lower(row.EmailId());
    setShown(ownMarker, own);
    if (own) {
        setPicture(icon, kPictures + playerPicture);
    } else {
        setPicture(icon, row.PlayerIcon() == "default" ? std::string(kDefaultPicture) : kPictures + row.PlayerIcon());
    }
    const std::string& name = row.Username();
    // A name of 12 characters is shown whole; one of 13 becomes its first 11 and three dots.
    setText(nameText, name.size() > 12 ? name.substr(0, 11) + "..." : name);
    setText(rankText, std::to_string(row.Rank()));
    const bool top = row.Rank() <= 3;
    setShown(rankBadge, top);
    setShown(rankerBackground, top);
    // Both sizes are set explicitly because a row view can be initialised again with another rank.
    if (rankText) rankText->setFontSize(top ? 25 : 30);
    if (top) {
        static const char* badges[] = {"TP_Sprites/UI_Sprites/Leaderboard/SPR_1stRankBadge",
                                       "TP_Sprites/UI_Sprites/Leaderboard/SPR_2ndRankBadge",
                                       "TP_Sprites/UI_Sprites/Leaderboard/SPR_3rdRankBadge"};
        static const char* lists[] = {"TP_Sprites/UI_Sprites/Leaderboard/SPR_1stRankList", "Sprites/Leaderboard/SPR_2ndRanklist",
                                      "TP_Sprites/UI_Sprites/Leaderboard/SPR_3rdRanklist"};
        // Ranks 1, 2 and 3 give the indexes 0, 1 and 2. A rank of 0, the record's default, also
        // counts as top above, and the clamp gives it the first badge instead of an index of -1.
        const int at = std::clamp(row.Rank(), 1, 3) - 1;
        if (auto s = common::ResourceProvider::GetResource(badges[at]); s && rankBadge) rankBadge->setSprite(*s);
        if (auto s = common::ResourceProvider::GetResource(lists[at]); s && rankerBackground) rankerBackground->setSprite(*s);
    }
    const std::string& code = row.ShortCode();
    if (resultsBoard(code)) {
        setText(matchCountText, std::to_string(row.MatchCount()));
        setText(winsText, std::to_string(row.WinCount()));
        setText(drawsText, std::to_string(row.DrawCount()));
        setText(lossesText, std::to_string(row.LossCount()));
        setText(pointsText, std::to_string(row.Points()));
        setText(labelText, code == "XPLB" ? "XP" : "HONOR");
        setText(coinsText, "0 ");
        for (auto* t : {&matchesText, &ballsText, &runsOrWicketsText}) setText(*t, " ");
    } else {
        // These texts are overwritten with a space, so a view drawn earlier for a results board
        // keeps no old numbers.
        for (auto* t : {&matchCountText, &winsText, &drawsText, &lossesText, &labelText, &pointsText}) setText(*t, " ");
        setText(matchesText, code == "HighScoreLB" ? std::string(" ") : std::to_string(row.MatchCount()));
        setText(ballsText, std::to_string(row.Balls()));
        // Codes other than MostWicketsLB show runs, the same rule showColumns uses for the
        // heading.
        setText(runsOrWicketsText, std::to_string(code == "MostWicketsLB" ? row.Wickets() : row.Runs()));
    }
}

// Sends the lower-cased address, or the user name as it stands when the row has no address.
// Without a signal the press does nothing.
void LeaderBoardItemView::OnSendFriendRequest() {
    if (!sendFriendRequestSignal) return;
    const std::string email = lower(leaderBoardInfo.EmailId());
    sendFriendRequestSignal->dispatch(email.empty() ? leaderBoardInfo.Username() : email);
}

void LeaderBoardView::Initialize() {
    entries.clear();
    rows.clear();
    itemViews.clear();
}

void LeaderBoardView::awake() {
    UIView::awake();
    (void)canvas();
    common::AnalyticsFunctions::TriggerAnalyticsEvent("Leaderboard_views", "appUsage", "Leaderboard_views");
}

// The loading panel goes up with the screen and stays until ShowLeaderboardView takes it down.
void LeaderBoardView::onEnable() {
    UIView::onEnable();
    hooks_.hook(homeButton, [this] { OnHomeButtonClicked(); });
    hooks_.hook(reloginButton, [this] { OnOkClicked(); });
    setActive(loadingPanel, true);
}

void LeaderBoardView::onDisable() {
    hooks_.clear();
    setActive(responsePopup, false);
    UIView::onDisable();
}

void LeaderBoardView::update() {
    // The back key acts as the home button while the board shows, no spinner turns and nothing loads.
    engine::Canvas* shown = canvas();
    if (!runtime().input().getKeyUp(engine::Key::Back) || shown == nullptr || !shown->enabled()) return;
    if (runtime().preferences().getInt("IsSpinner") != 2 || (loadingPanel && loadingPanel->activeSelf())) return;
    OnHomeButtonClicked();
}

void LeaderBoardView::EnableUI() {
    if (auto* c = canvas()) c->setEnabled(true);
}

// Hides the screen by switching off its canvas, leaving the object itself active. The dropdown
// goes to -1, an index DropDown_IndexChanged rejects, so it cannot request a board.
void LeaderBoardView::OnHomeButtonClicked() {
    if (auto* audio = common::AudioManager::instance()) audio->Play("ButtonClick");
    if (auto* c = canvas()) c->setEnabled(false);
    if (dropdown) dropdown->setValue(-1);
}

void LeaderBoardView::OnOkClicked() {
    if (loadSceneAsyncRequestSignal) loadSceneAsyncRequestSignal->dispatch("_LoginScene", true);
}

void LeaderBoardView::ShowSessionExpiredpopup() {
    if (logoutPanel) logoutPanel->setActive(true);
}

void LeaderBoardView::ShowLeaderboardListView(const std::vector<LeaderBoardList>& list) {
    OlderBoardChoice choice = olderBoardChoice(list);
    // Kept in the same order as the names added to the dropdown below, because
    // DropDown_IndexChanged uses the dropdown's index to look up this list.
    entries = choice.offered;
    if (dropdown) {
        std::vector<std::string> names;
        for (const auto& e : entries) names.push_back(e.Name());
        // addOptions follows a clear so that a second list replaces the first instead of being
        // joined to it.
        dropdown->clearOptions();
        dropdown->addOptions(names);
    }
    if (!choice.chosen) return;
    shortCodeSignal.dispatch(*choice.chosen);
    setText(boardNameText, choice.chosen->Name());
    if (dropdown) dropdown->setValue(choice.dropdownIndex);
}

void LeaderBoardView::DropDown_IndexChanged(int index) {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
    if (loadingPanel) loadingPanel->setActive(true);
    shortCodeSignal.dispatch(entries[static_cast<std::size_t>(index)]);
    setText(boardNameText, entries[static_cast<std::size_t>(index)].Name());
}

// Shows the columns that LeaderBoardItemView fills for the same code. For "HighScoreLB" that means
// runs, balls and the friend column without matches; for "MostWicketsLB" it means matches, balls
// and the shared column headed WICKETS.
void LeaderBoardView::showColumns(const std::string& code) {
    const bool results = resultsBoard(code);
    for (const auto* column : {&winsColumn, &drawsColumn, &lossesColumn, &pointsColumn, &matchCountColumn}) {
        setActive(*column, results);
    }
    setActive(matchesColumn, !results && code != "HighScoreLB");
    setActive(runsOrWicketsColumn, !results);
    setActive(ballsColumn, !results);
    if (!results) setText(runsOrWicketsLabel, code == "MostWicketsLB" ? "WICKETS" : "RUNS");
    setActive(addFriendColumn, code == "HighScoreLB");
}

void LeaderBoardView::resetContainer() {
    itemViews.clear();
    if (!itemContainer) return;
    engine::Transform& at = itemContainer->transform();
    const engine::Vec3 mine = transform().localPosition();
    // Puts the container back at a fixed height, with this view's x and z, so a new board starts
    // from the same place wherever the list had been moved.
    at.setLocalPosition({mine.x, kContainerHeight, mine.z});
    // Runs from the last child down to child 1, so removals do not shift the ones still to come.
    // With 4 children it destroys 3, 2 and 1 and keeps the template at 0; with none the body never
    // runs. The removal is immediate because new clones are added right after.
    for (std::size_t i = itemContainer->childCount(); i-- > 1;) itemContainer->child(i).destroyImmediate();
}

void LeaderBoardView::ShowLeaderboardView(const std::vector<LeaderBoard>& board, const std::string& code) {
    childIndex = 1;
    setActive(responsePopup, false);
    setActive(PlayerRank, false);
    // A board has arrived: nothing is loading any more.
    setActive(loadingPanel, false);
    showColumns(code);
    resetContainer();
    rows = board;
    engine::Preferences& prefs = runtime().preferences();
    const std::string player = lower(prefs.getString("UserEmail"));
    const std::string picture = prefs.getString("profilePic");
    // The panel gets the address and picture before the loop, because drawing its row compares and
    // paints with them.
    if (playerRankRow) {
        playerRankRow->playerEmail = player;
        playerRankRow->playerPicture = picture;
    }
    for (const auto& row : board) {
        const bool own = !player.empty() && player == lower(row.EmailId());
        // The player's row ranked 4 or lower goes to the panel and never into the list, so one
        // that occurs twice in the board is still not listed; the last one stays in the panel.
        if (own && row.Rank() >= 4) {
            if (playerRankRow) playerRankRow->InitializeLeaderBoard(row);
            setActive(PlayerRank, true);
            continue;
        }
        // A player ranked in the top three is already in the list, so the panel is hidden again.
        if (own) setActive(PlayerRank, false);
        if (!leaderBoardItemViewTemplate || !itemContainer) continue;
        // Clones become children of the container in board order, which is the order the reveal
        // walks through.
        engine::GameObject& copy =
            engine::GameObject::instantiate(leaderBoardItemViewTemplate->gameObject(), itemContainer.get(), false);
        copy.setActive(false);  // the reveal shows it
        auto* item = copy.getComponent<LeaderBoardItemView>();
        item->playerEmail = player;
        item->playerPicture = picture;
        item->sendFriendRequestSignal = sendFriendRequestSignal;
        item->InitializeLeaderBoard(row);
        if (item->SendFriendRequestButton) {
            // Only "HighScoreLB" offers an invitation, and not on the player's own row.
            item->SendFriendRequestButton->gameObject().setActive(code == "HighScoreLB" && !own);
        }
        itemViews.emplace_back(item);
    }
    if (isActiveAndEnabled()) startRoutine(ListItemView());
}

// Shows one clone per step and waits 0.1 seconds after each. With the template and 3 clones,
// children 1, 2 and 3 appear at about 0, 0.1 and 0.2 seconds, then the index returns to 1. The
// container and its child count are tested again after each wait, since either can change
// meanwhile.
engine::Routine LeaderBoardView::ListItemView() {
    engine::Ref<engine::GameObject> container = itemContainer;
    while (container && childIndex < static_cast<int>(container->childCount())) {
        container->child(static_cast<std::size_t>(childIndex)).setActive(true);
        ++childIndex;
        co_await engine::seconds(kRevealSeconds);
    }
    childIndex = 1;
}

void LeaderBoardView::OnFriendChallengeResponse(const std::string& message) {
    if (responsePopup) responsePopup->setActive(true);
    setText(responseText, message);
    startRoutine(hideResponse());
}

engine::Routine LeaderBoardView::hideResponse() {
    co_await engine::seconds(2.f);
    if (responsePopup) responsePopup->setActive(false);
    setText(responseText, "");
}

}  // namespace com::tarnwickgames::leaderboard::v2
