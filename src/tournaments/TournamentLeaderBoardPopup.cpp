/*
 * Shows a tournament board and passes the viewer's choices back to the caller as callbacks. The
 * popup's Initialize stores the rows and callbacks, moves the viewer's row to the pinned bar if it
 * ranks below third, then reloads the list, which asks for cell contents by index. Each cell
 * reports taps to the popup, which forwards profile requests at once but holds a removal until it
 * is confirmed. Cells are filled only between Initialize and the popup's closing or disabling, a
 * span tracked by filled_.
 */
#include "tournaments/TournamentLeaderBoardPopup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/ExtensionMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/Transform.h"
#include "tournaments/TournamentRowItemView.h"

namespace com::tarnwickgames::tournaments::v2 {
namespace {

constexpr const char* kSheet = "UI_Mainmenu";

std::string lower(std::string value) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// The icon "default" has a sprite name of its own; any other id is appended to a prefix, so "7"
// gives "ProfilePics-7".
void iconOf(const engine::Ref<engine::Image>& image, const std::string& icon) {
    if (!image) return;
    common::ExtensionMethods::SetSprite(*image, kSheet,
                                        icon == "default" ? std::string("Leaderboard-SPRPlayerProfileIcon")
                                                          : "ProfilePics-" + icon);
}

// Keeps two decimals, so 1.5 becomes "1.50"; snprintf limits the text to 31 characters plus the
// terminator.
std::string decimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

void fillColumns(const std::vector<engine::Ref<engine::Text>>& columns, const TournamentLBList& row) {
    const auto texts = columnTexts(row);
    // Stops at the shorter of the two lists, so a layout with fewer than five columns is filled as
    // far as it goes.
    for (std::size_t i = 0; i < columns.size() && i < texts.size(); ++i) setText(columns[i], texts[i]);
}

}  // namespace

// A name of exactly 12 stays whole; one of 13 loses its last character and gains the dots.
std::string shortName(const std::string& name) { return name.size() > 12 ? name.substr(0, 12) + "..." : name; }

// The order of the values must match columnHeaders for the same kind, since both are placed by
// position. For a bowler, the second text is wicketsTaken under "W" and the fourth runsGiven under
// "R".
std::vector<std::string> columnTexts(const TournamentLBList& row) {
    using K = TournamentLBList::Kind;
    switch (row.kind) {
        case K::BestBatsman:
            return {std::to_string(row.totalMatches), std::to_string(row.runs), std::to_string(row.ballsFaced),
                    std::to_string(row.notOuts), decimal(row.strikeRate)};
        case K::BestBowler:
            // The economy is already text in the record, so it is shown as received and not put
            // through decimal.
            return {std::to_string(row.totalMatches), std::to_string(row.wicketsTaken), std::to_string(row.ballsBowled),
                    std::to_string(row.runsGiven), row.economy};
        // Leaves the switch for the return below, which also serves a kind value outside the
        // enumeration.
        case K::Overall:
            break;
    }
    return {std::to_string(row.totalMatches), std::to_string(row.wins), std::to_string(row.draws),
            std::to_string(row.losses), decimal(row.netRunRate)};
}

const std::vector<std::string>& columnHeaders(TournamentLBList::Kind kind) {
    // The lists are static because the function returns a reference, which must stay valid after
    // the call.
    static const std::vector<std::string> overall{"M", "W", "D", "L", "NRR"};
    static const std::vector<std::string> batsman{"M", "R", "B", "NO", "SR"};
    static const std::vector<std::string> bowler{"M", "W", "B", "R", "Eco"};
    switch (kind) {
        case TournamentLBList::Kind::BestBatsman:
            return batsman;
        case TournamentLBList::Kind::BestBowler:
            return bowler;
        case TournamentLBList::Kind::Overall:
            break;
    }
    return overall;
}

std::string viewerId(const data::PlayerMetaData& meta) { return !meta.email.empty() ? meta.email : meta.userName; }

// Rows.

void TournamentLeaderBoardItemView::onEnable() {
    // Icon and name open the same actions. The hooks are cleared in onDisable, so a cell that is
    // switched off and on again does not answer one tap twice.
    hooks_.hook(m_iconBtn, [this] { onOpenActions(); });
    hooks_.hook(m_nameBtn, [this] { onOpenActions(); });
    hooks_.hook(m_privateProfileBtn, [this] { onProfile(); });
    hooks_.hook(m_publicProfileBtn, [this] { onProfile(); });
    hooks_.hook(m_removeBtn, [this] { onRemove(); });
}

void TournamentLeaderBoardItemView::onDisable() { hooks_.clear(); }

// A copied cell starts out with the source cell's references, and the map exchanges them for its
// own. A widget reference added to the class must be added here too, or the copy would go on
// writing to the source's widget.
void TournamentLeaderBoardItemView::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    for (auto* t : {&m_nameText, &m_rankText}) *t = map(t->get());
    for (auto& t : m_columns) t = map(t.get());
    for (auto* i : {&m_icon, &m_rankSprite, &m_rankersBGSprite, &m_playerRankSprite}) *i = map(i->get());
    for (auto* o : {&m_viewprivatePanel, &m_viewpublicPanel}) *o = map(o->get());
    for (auto* b : {&m_removeBtn, &m_privateProfileBtn, &m_publicProfileBtn, &m_iconBtn, &m_nameBtn}) *b = map(b->get());
}

void TournamentLeaderBoardItemView::Initialize(const TournamentLBList& row,
                                               std::function<void(const std::string&)> onRemove,
                                               const std::string& playerName, const std::string& playerIcon,
                                               const std::optional<std::string>& createTournamentName,
                                               std::function<void(const std::string&)> onProfile) {
    // Cells are reused for other rows, so a panel left open for the previous row is closed first.
    setActive(m_viewprivatePanel, false);
    setActive(m_viewpublicPanel, false);
    // Stored in lower case once, so viewerIsCreator has only the viewer's side to convert; no name
    // given means that nobody counts as the creator.
    creator_ = createTournamentName ? std::optional<std::string>(lower(*createTournamentName)) : std::nullopt;
    viewer_ = playerName;
    row_ = row;
    iconOf(m_icon, row.playerName == playerName ? playerIcon : row.playerIcon);
    setText(m_nameText, shortName(row.playerName));
    setText(m_rankText, std::to_string(row.rank));
    fillColumns(m_columns, row);
    // The lower bound matters as much as the upper one: rank - 1 indexes the three-entry arrays
    // below, so rank 3 reads entry 2, while rank 0 must not get there.
    const bool top = row.rank >= 1 && row.rank <= 3;
    if (m_playerRankSprite) m_playerRankSprite->gameObject().setActive(sameIgnoringCase(row.playerName, playerName) && top);
    static constexpr const char* badges[] = {"Leaderboard-SPR_1stRankBadge", "Leaderboard-SPR_2ndRankBadge",
                                             "Leaderboard-SPR_3rdRankBadge"};
    static constexpr const char* backgrounds[] = {"Leaderboard-SPR_1stRankList", "Leaderboard-SPR_2ndRanklist",
                                                  "Leaderboard-SPR_3rdRanklist"};
    // Set in both directions, because a reused cell may still show the badge of a top-three row.
    for (const auto* image : {&m_rankSprite, &m_rankersBGSprite}) {
        if (*image) (*image)->gameObject().setActive(top);
    }
    if (top) {
        if (m_rankSprite) common::ExtensionMethods::SetSprite(*m_rankSprite, kSheet, badges[row.rank - 1]);
        if (m_rankersBGSprite) common::ExtensionMethods::SetSprite(*m_rankersBGSprite, kSheet, backgrounds[row.rank - 1]);
    }
    onRemove_ = std::move(onRemove);
    onProfile_ = std::move(onProfile);
}

bool TournamentLeaderBoardItemView::viewerIsCreator() const { return creator_ && lower(viewer_) == *creator_; }

// The tournament's creator gets the private panel, which the removal handler closes; other viewers
// get the public one. The timed hiding starts only while the cell is active and enabled.
void TournamentLeaderBoardItemView::onOpenActions() {
    setActive(viewerIsCreator() ? m_viewprivatePanel : m_viewpublicPanel, true);
    if (isActiveAndEnabled()) startRoutine(hideActions());
}

// The panel is chosen again after the two seconds, from the creator and viewer the cell holds at
// that moment.
engine::Routine TournamentLeaderBoardItemView::hideActions() {
    co_await engine::seconds(2.f);
    setActive(viewerIsCreator() ? m_viewprivatePanel : m_viewpublicPanel, false);
}

void TournamentLeaderBoardItemView::onProfile() {
    setActive(m_viewprivatePanel, false);
    setActive(m_viewpublicPanel, false);
    // The e-mail in lower case is preferred and the player name is the fallback; onRemove uses the
    // opposite order.
    if (onProfile_) onProfile_(!row_.userEmail.empty() ? lower(row_.userEmail) : row_.playerName);
}

void TournamentLeaderBoardItemView::onRemove() {
    setActive(m_viewprivatePanel, false);
    // The creator check is repeated here, so the request does not depend on which panel was
    // visible.
    if (!viewerIsCreator() || !onRemove_) return;
    onRemove_(!row_.playerName.empty() ? row_.playerName : lower(row_.userEmail));
}

// The popup.

void TournamentLeaderBoardPopup::awake() {
    if (m_list) m_list->setListener(this);
}

void TournamentLeaderBoardPopup::onDestroy() {
    // The list must not call back into a destroyed delegate.
    if (m_list) m_list->setListener(nullptr);
}

void TournamentLeaderBoardPopup::onEnable() {
    hooks_.hook(m_shareButton, [this] { OnShareClicked(); });
    hooks_.hook(m_backButton, [this] { onHomeClick(); });
    hooks_.hook(m_yesButton, [this] { OnYesClicked(); });
    hooks_.hook(m_noButton, [this] { OnNoClicked(); });
}

// Clearing filled_ makes SetCellContent ignore the list until the next Initialize.
void TournamentLeaderBoardPopup::onDisable() {
    hooks_.clear();
    Show(false);
    filled_ = false;
}

void TournamentLeaderBoardPopup::update() {
    // While hidden the board selector starts over, so the next opening begins on the overall board.
    if (!shown()) dropDOwnValue = 0;
}

void TournamentLeaderBoardPopup::Show(bool enable) { setActive(m_panel, enable); }

bool TournamentLeaderBoardPopup::shown() const { return m_panel && m_panel->activeSelf(); }

// Runs for each set of rows, not just on opening. With type true it also writes the overall title
// and may put the selector back to its first entry; with false both stay as the last selection
// left them.
void TournamentLeaderBoardPopup::Initialize(const std::vector<TournamentLBList>& data, const data::IPlayer& player,
                                            NameAction onRemove, std::optional<std::string> createdName,
                                            int tournamentCode, std::string password, NameAction onShareClicked,
                                            NameAction onProfileClicked, bool isCompleted, std::string tournamentName,
                                            NameAction onLeaderBoardDropDownClicked, bool type) {
    if (type) setText(m_titleText, tournamentName + " Leaderboard");
    if (m_dropdown) {
        // The listener from the previous call is removed first; otherwise each further Initialize
        // would add one more board request per selection.
        if (dropdownHooked_) m_dropdown->onValueChanged.removeListener(dropdownListener_);
        dropdownListener_ = m_dropdown->onValueChanged.addListener([this](int index) { onLeaderboardSelected(index); });
        dropdownHooked_ = true;
    }
    creator_ = std::move(createdName);
    tournamentLBDataList = data;
    m_tournamentCode = tournamentCode;
    m_password = std::move(password);
    m_tournamentName = std::move(tournamentName);
    Show(true);
    const data::PlayerMetaData meta = player.meta();
    // The backend keeps the creator by login name, the viewer id (e-mail first) the rows are matched by.
    m_viewer = viewerId(meta);
    // The share button takes the selector's place only if a creator name was passed, isCompleted
    // is true and that name matches the viewer id, ignoring case.
    const bool share = creator_ && isCompleted && sameIgnoringCase(*creator_, m_viewer);
    if (m_shareButton) m_shareButton->gameObject().setActive(share);
    if (m_dropdown) {
        m_dropdown->gameObject().setActive(!share);
        // Emptied before filling, as repeated calls would otherwise pile up the three labels.
        m_dropdown->clearOptions();
        m_dropdown->addOptions(Leadeboardlists);
    }
    m_viewerIcon = meta.icon;
    setActive(m_playerBar, false);
    // A viewer ranked 7 among ten rows goes to the bar and leaves nine in the list; at rank 3 the
    // row stays in the list and the bar is hidden. erase returns the next position, so that branch
    // must not advance the iterator.
    for (auto it = tournamentLBDataList.begin(); it != tournamentLBDataList.end();) {
        if (!sameIgnoringCase(it->playerName, m_viewer)) {
            ++it;
            continue;
        }
        if (it->rank > 3) {
            iconOf(m_playerBarIcon, m_viewerIcon);
            setText(m_playerBarName, shortName(it->playerName));
            setText(m_playerBarRank, std::to_string(it->rank));
            fillColumns(m_playerBarColumns, *it);
            setActive(m_playerBar, true);
            it = tournamentLBDataList.erase(it);
        } else {
            setActive(m_playerBar, false);
            ++it;
        }
    }
    // Reads the kind from data rather than the stored copy, which is empty if the pinned row was
    // the only one. With no rows at all the previous headers stay.
    if (!data.empty()) {
        const auto& heads = columnHeaders(data.front().kind);
        for (std::size_t i = 0; i < m_headerTexts.size() && i < heads.size(); ++i) setText(m_headerTexts[i], heads[i]);
    }
    // Must come before reload, because SetCellContent returns without filling anything while this
    // is false.
    filled_ = true;
    onRemove_ = std::move(onRemove);
    onShare_ = std::move(onShareClicked);
    onProfile_ = std::move(onProfileClicked);
    onBoard_ = std::move(onLeaderBoardDropDownClicked);
    reload();
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_tournaments_leaderboard_scene", "username", m_viewer);
    common::AttributionFunctions::TriggerAttributionEvent("tlbopn");
    // dropDOwnValue is still 0 here, so if setting the value notifies the listener,
    // onLeaderboardSelected requests no board.
    if (type && dropDOwnValue == 0 && m_dropdown) m_dropdown->setValue(0);
}

void TournamentLeaderBoardPopup::reload() {
    if (!m_list) return;
    // The list is woken first if it has not awoken yet, and the listener is set again before the
    // reload needs it.
    if (!m_list->isAwake()) m_list->wake();
    m_list->setListener(this);
    m_list->reload();
}

void TournamentLeaderBoardPopup::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    nameRowCell(cell.gameObject(), index);
    // A cell without the row component is only named, not filled.
    if (auto* row = cell.gameObject().getComponent<TournamentLeaderBoardItemView>()) SetCellContent(*row, index);
}

void TournamentLeaderBoardPopup::SetCellContent(TournamentLeaderBoardItemView& cell, int index) {
    // The index is checked against the current count, which is one smaller once the viewer's row
    // has been pinned.
    if (!filled_ || index < 0 || index >= GetDataCount()) return;
    cell.Initialize(
        tournamentLBDataList[static_cast<std::size_t>(index)],
        [this](const std::string& name) { OnRemoveRequestClick(name); }, m_viewer, m_viewerIcon, creator_,
        [this](const std::string& name) { OnProfileRequestedClick(name); });
}

// dropDOwnValue becomes 2 or 3 on the first choice of a special board and is not reset on
// returning to the overall one. Choosing index 1 and then 0 therefore requests both boards, while
// index 0 straight after opening requests nothing, as the value is still 0.
void TournamentLeaderBoardPopup::onLeaderboardSelected(int index) {
    std::string board;
    if (index == 1) {
        board = std::string(kBestBatsmen);
        setText(m_titleText, m_tournamentName + " - <color=yellow><b> Best Batsman</b></color>");
        dropDOwnValue = 2;
    } else if (index == 2) {
        board = std::string(kBestBowler);
        setText(m_titleText, m_tournamentName + " - <color=yellow><b> Best Bowler</b></color>");
        dropDOwnValue = 3;
    } else {
        board = std::string(kOverall);
        setText(m_titleText, m_tournamentName + " Leaderboard");
    }
    if (onBoard_ && dropDOwnValue != 0) onBoard_(board);
}

void TournamentLeaderBoardPopup::OnShareClicked() {
    if (onShare_) onShare_(invitationText(m_tournamentCode, m_password));
}

// Only hides the board and stops cell filling; the rows and callbacks stay until the next
// Initialize replaces them.
void TournamentLeaderBoardPopup::onHomeClick() {
    Show(false);
    filled_ = false;
}

void TournamentLeaderBoardPopup::OnRemoveRequestClick(const std::string& userName) {
    // Kept until OnYesClicked, which takes no name of its own and sends this one.
    m_removePlayerName = userName;
    setActive(m_confirmationpoup, true);
}

void TournamentLeaderBoardPopup::OnProfileRequestedClick(const std::string& userName) {
    if (onProfile_) onProfile_(userName);
}

void TournamentLeaderBoardPopup::OnYesClicked() {
    // The confirmation stays open after this call; ShowPopUp closes it when the result is shown.
    if (onRemove_) onRemove_(m_removePlayerName);
}

void TournamentLeaderBoardPopup::OnNoClicked() { setActive(m_confirmationpoup, false); }

void TournamentLeaderBoardPopup::ShowPopUp(const std::string& response, const std::string& message) {
    if (m_removerequestresponseText) {
        m_removerequestresponseText->setText(message);
        // Only the exact text "success" gives green; any other response, an empty one included,
        // gives red.
        m_removerequestresponseText->setColor(response == "success" ? engine::Color::green() : engine::Color::red());
    }
    setActive(m_removerequestpopup, true);
    setActive(m_confirmationpoup, false);
    if (isActiveAndEnabled()) startRoutine(hideResult());
}

engine::Routine TournamentLeaderBoardPopup::hideResult() {
    // The previous run ended with scale 0, so without this line a second result would be active
    // but invisible.
    if (m_removerequestpopup) m_removerequestpopup->transform().setLocalScale({1.f, 1.f, 1.f});
    co_await engine::seconds(4.25f);
    if (m_removerequestpopup) m_removerequestpopup->transform().setLocalScale({0.f, 0.f, 0.f});
    setActive(m_removerequestpopup, false);
}

}  // namespace com::tarnwickgames::tournaments::v2
