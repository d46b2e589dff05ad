/*
 * Turns row records into label texts and sprites for the three board widgets. cellsOf pairs each
 * value of a row with a Column, and text() of the list cell or the own-row bar finds the label for
 * that Column, so both format a row alike. layoutOf tells the header which columns and captions to
 * show and tells the list cell whether its row may offer an invitation. The cell and the bar blank
 * their labels before filling them, because a board kind writes only some of them.
 */
#include "leaderboard/LeaderboardWidgets.h"

#include <algorithm>

#include "common/AnalyticsFunctions.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::leaderboard::v2 {
namespace {

// Caps the counter at the largest int before the cast, so 3000000000 is written as 2147483647 and
// not as a negative number.
std::string number(std::uint32_t value) {
    return common::ResourceProvide::ConvertNumber(static_cast<int>(std::min<std::uint32_t>(value, 0x7fffffffu)));
}

// An unset reference is skipped here and in the helpers below, so a widget may lack a label or
// image without its callers checking for it.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Switches the game object that carries the image, not just the image itself.
void setShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

void setSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (image) common::ExtensionMethods::SetSprite(*image, kAtlas, name);
}

// The icon value of a row: its "SUPPLEMENTAL-profileIcon", else a level row's "profileIcon".
std::optional<std::string> iconOf(const BaseLeaderboard& row) {
    if (row.profileIcon) return row.profileIcon;
    // The cast relies on kind() naming the record's real type, which each record fixes in its
    // override; cellsOf and captionOf rely on the same rule.
    if (row.kind() == LeaderboardKind::PlayerLevel) return static_cast<const PLAYERLEVELLeaderboard&>(row).playerprofileIcon;
    return std::nullopt;
}

}  // namespace

// The order of the columns has no effect, since the header only tests whether a column is in the
// list. AddFriend in the list shows the header column, while the trailing flag shows the button in
// the rows; the two are read separately, so change them together.
KindLayout layoutOf(LeaderboardKind kind) {
    using C = Column;
    switch (kind) {
    case LeaderboardKind::XP: return {{C::Wins, C::Draws, C::Losses, C::Points, C::TotalMatches}, "XP", std::nullopt, false};
    case LeaderboardKind::Honor:
        return {{C::Wins, C::Draws, C::Losses, C::Points, C::TotalMatches}, "HONOR", std::nullopt, false};
    case LeaderboardKind::HighScore: return {{C::RunsOrWickets, C::Balls, C::AddFriend}, std::nullopt, "RUNS", true};
    case LeaderboardKind::MostRuns: return {{C::Matches, C::Balls, C::RunsOrWickets}, std::nullopt, "RUNS", false};
    case LeaderboardKind::MostWickets: return {{C::Matches, C::Balls, C::RunsOrWickets}, std::nullopt, "WICKETS", false};
    case LeaderboardKind::PlayerLevel: return {{C::PlayerXp, C::AddFriend}, std::nullopt, std::nullopt, true};
    }
    // Reached only for a value outside the enum; the empty layout then hides every header column
    // and offers no invitation.
    return {};
}

std::string captionOf(const BaseLeaderboard& row) {
    switch (row.kind()) {
    case LeaderboardKind::XP: return "XP LeaderBoard";
    case LeaderboardKind::Honor: return "Honor LeaderBoard";
    case LeaderboardKind::HighScore: return "Highest Score";
    case LeaderboardKind::MostRuns: return "Leading Run Scorer";
    case LeaderboardKind::MostWickets: return "Leading Wicket Taker";
    case LeaderboardKind::PlayerLevel:
        // A level row is named after the level it carries: "Pro" gives "Pro", two spaces and
        // "LeaderBoard".
        return static_cast<const PLAYERLEVELLeaderboard&>(row).playerLevel.value_or("") + "  LeaderBoard";
    }
    return {};
}

// Holds only the columns that have a value to print, so AddFriend is never among them. Each pair
// names its own column, which leaves the order of the pairs free.
std::vector<std::pair<Column, std::string>> cellsOf(const BaseLeaderboard& row) {
    using C = Column;
    // XP and Honor rows share this shape and differ only in what goes under Points. Their records
    // hold no match count, so it is summed from the results: 10 wins, 2 draws and 5 losses give
    // 17.
    const auto results = [](std::uint32_t wins, std::uint32_t draws, std::uint32_t loses, std::uint32_t points) {
        return std::vector<std::pair<Column, std::string>>{{C::Wins, number(wins)},
                                                           {C::Draws, number(draws)},
                                                           {C::Losses, number(loses)},
                                                           {C::Points, number(points)},
                                                           {C::TotalMatches, number(wins + draws + loses)}};
    };
    switch (row.kind()) {
    case LeaderboardKind::XP: {
        const auto& r = static_cast<const XPLeaderboard&>(row);
        return results(r.wins, r.draws, r.loses, r.xp);
    }
    case LeaderboardKind::Honor: {
        const auto& r = static_cast<const HonorLeaderBoard&>(row);
        return results(r.wins, r.draws, r.loses, r.honor);
    }
    case LeaderboardKind::HighScore: {
        const auto& r = static_cast<const HighScoreLeaderboard&>(row);
        return {{C::Balls, number(r.maxBalls)}, {C::RunsOrWickets, number(r.maxRuns)}};
    }
    case LeaderboardKind::MostRuns: {
        const auto& r = static_cast<const MostRunsLeaderboard&>(row);
        return {{C::Matches, number(r.matches)}, {C::Balls, number(r.balls)}, {C::RunsOrWickets, number(r.runs)}};
    }
    case LeaderboardKind::MostWickets: {
        const auto& r = static_cast<const MostWicketsLeaderboard&>(row);
        // Wickets go into the same column that holds runs for the two run boards; the header
        // caption from layoutOf tells the player which one it is.
        return {{C::Matches, number(r.matches)}, {C::Balls, number(r.balls)}, {C::RunsOrWickets, number(r.wickets)}};
    }
    case LeaderboardKind::PlayerLevel:
        return {{C::PlayerXp, number(static_cast<const PLAYERLEVELLeaderboard&>(row).xp)}};
    }
    return {};
}

// Only the exact word "default" maps to the fixed sprite; another value such as "bat" becomes
// "ProfilePics-bat".
std::string iconSprite(std::string_view icon) {
    return icon == "default" ? std::string(kDefaultIcon) : "ProfilePics-" + std::string(icon);
}

// Every rank other than 1 and 2 gets the third-place pair, so the caller must first check that the
// rank is within 1 to 3, as LeaderboardItem::Initialize does.
std::pair<std::string, std::string> rankSprites(int rank) {
    switch (rank) {
    case 1: return {"Leaderboard-SPR_1stRankBadge", "Leaderboard-SPR_1stRankList"};
    case 2: return {"Leaderboard-SPR_2ndRankBadge", "Leaderboard-SPR_2ndRanklist"};
    default: return {"Leaderboard-SPR_3rdRankBadge", "Leaderboard-SPR_3rdRanklist"};
    }
}

// Returns the member itself, so the caller writes straight to the label. AddFriend has no label
// and falls through to the points header; cellsOf never yields it, so Initialize does not get
// there with a cell value.
engine::Ref<engine::Text>& LeaderboardItem::text(Column column) {
    switch (column) {
    case Column::Wins: return m_winCountText;
    case Column::Draws: return m_drawCountText;
    case Column::Losses: return m_loseCountText;
    case Column::Points: return m_pointsText;
    case Column::TotalMatches: return m_matchesCountText;
    case Column::Matches: return m_matchCountText;
    case Column::Balls: return m_ballCountText;
    case Column::RunsOrWickets: return m_runsOrWicketsText;
    case Column::PlayerXp: return m_playerXpText;
    case Column::AddFriend: break;
    }
    return m_pointsHeaderText;
}

// Replaces each label, image, object and button reference with the one the map gives for it, after
// the base class has done its own. A reference added to this class must be added here too, or it
// keeps pointing at the old object.
void LeaderboardItem::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    for (auto* t : {&m_rankText, &m_userNameText, &m_coinsText, &m_winCountText, &m_drawCountText, &m_loseCountText,
                    &m_pointsText, &m_matchesCountText, &m_matchCountText, &m_ballCountText, &m_runsOrWicketsText,
                    &m_playerXpText, &m_pointsHeaderText}) {
        *t = map(t->get());
    }
    for (auto* i : {&m_rankImg, &m_rankerBgImg, &m_playerRankImg, &m_playerIcon}) *i = map(i->get());
    m_friendRequestGameobject = map(m_friendRequestGameobject.get());
    m_friendRequestBtn = map(m_friendRequestBtn.get());
}

void LeaderboardItem::onEnable() {
    BaseLayoutCell::onEnable();
    // Hooked on each enable and cleared on each disable, so a cell that is switched off and on
    // again does not gather a second click handler.
    hooks_.hook(m_friendRequestBtn, [this] { OnFriendRequestClick(); });
}

void LeaderboardItem::onDisable() {
    hooks_.clear();
    BaseLayoutCell::onDisable();
}

// Needed because cells are recycled between kinds: a cell that showed an XP row and now gets a
// high score would otherwise keep its old wins, draws and points.
void LeaderboardItem::resetComponents() {
    for (auto* t : {&m_userNameText, &m_rankText, &m_matchCountText, &m_winCountText, &m_drawCountText,
                    &m_loseCountText, &m_coinsText, &m_pointsText, &m_pointsHeaderText, &m_matchesCountText,
                    &m_ballCountText, &m_runsOrWicketsText, &m_playerXpText}) {
        setText(*t, "");
    }
}

void LeaderboardItem::Initialize(LeaderboardRow row, FriendRequestHandler handler, const std::string& key,
                                 const std::string& playerIcon) {
    // The cell shares ownership of the row, since a later click works out the address from it. The
    // parameter is moved from here, so the code below reads through the member.
    LeaderBoardInfo = std::move(row);
    resetComponents();
    // A null row leaves blank labels, and a click on such a cell sends no invitation because
    // OnFriendRequestClick tests the same member.
    if (!LeaderBoardInfo) return;
    const BaseLeaderboard& r = *LeaderBoardInfo;
    setText(m_rankText, std::to_string(r.rank));
    setText(m_coinsText, "0");
    userName = r.userName.value_or("");
    // Only the label is shortened; userName keeps the full name for the click event.
    setText(m_userNameText, common::ExtensionMethods::GetShortLength(userName, 11));
    // A recycled cell never keeps the icon of the row it showed before.
    // (the default first: a sprite the atlas lacks leaves the image as it was).
    setSprite(m_playerIcon, kDefaultIcon);
    if (const auto icon = iconOf(r)) setSprite(m_playerIcon, iconSprite(*icon));

    // Ranks 1 to 3 show a badge and background in place of the number. A missing rank reads 0,
    // which fails the lower bound, so that row shows a plain "0".
    const bool top = r.rank >= 1 && r.rank <= 3;
    if (m_rankText) m_rankText->gameObject().setActive(!top);
    setShown(m_rankImg, top);
    setShown(m_rankerBgImg, top);
    if (top) {
        const auto [badge, background] = rankSprites(r.rank);
        setSprite(m_rankImg, badge);
        setSprite(m_rankerBgImg, background);
    }
    const bool own = isOwnRow(r, key);
    setShown(m_playerRankImg, own && top);
    // For the player's own top-three row the icon comes from the player's data and replaces the
    // one taken from the row. Own rows ranked 4 or lower are kept out of the list by
    // LeaderboardsView and drawn by the bar.
    if (own && top) setSprite(m_playerIcon, "ProfilePics-" + playerIcon);

    for (const auto& [column, value] : cellsOf(r)) setText(text(column), value);
    setText(m_pointsHeaderText, captionOf(r));
    // The own row never offers the button, so players cannot invite themselves from the list.
    setShown(m_friendRequestGameobject, layoutOf(r.kind()).addFriend && !own);

    m_FriendRequestName = r.emailId.value_or("");
    m_OnFriendRequestClick = std::move(handler);
}

void LeaderboardItem::OnFriendRequestClick() {
    // Reported before the checks, so clicks that end up sending nothing are counted as well.
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_add_friend_leaderboard_tab_request", "username", userName);
    if (!m_OnFriendRequestClick || !LeaderBoardInfo) return;
    // The address is derived at click time from the row held now; without one, for instance on a
    // high-score row with no e-mail, the handler is not called.
    if (const auto address = rowAddress(*LeaderBoardInfo)) m_OnFriendRequestClick(*address);
}

void LeaderboardHeader::Initialize(LeaderboardKind kind) {
    const KindLayout layout = layoutOf(kind);
    // The position in the array is the Column value, so the objects must be assigned in enum
    // order. For HighScore, positions 6 (Balls), 7 (RunsOrWickets) and 9 (AddFriend) are shown and
    // the rest hidden.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const bool shown = std::find(layout.columns.begin(), layout.columns.end(), static_cast<Column>(i)) !=
                           layout.columns.end();
        setShown(columns[i], shown);
    }
    // A kind without a caption leaves the previous text in place; the kinds that set none also
    // leave out the column concerned, Points here and RunsOrWickets below.
    if (layout.pointsHeader) setText(PointsHeaderText, *layout.pointsHeader);
    if (layout.runHeader) setText(RunHeaderText, *layout.runHeader);
}

engine::Ref<engine::Text>& LeaderboardPlayer::text(Column column) {
    switch (column) {
    case Column::Wins: return m_playerwinCountText;
    case Column::Draws: return m_playerdrawCountText;
    case Column::Losses: return m_playerloseCountText;
    case Column::Points: return m_playerpointsText;
    case Column::TotalMatches: return m_playermatchesCountText;
    case Column::Matches: return m_playermatchCountText;
    case Column::Balls: return m_playerballCountText;
    case Column::RunsOrWickets: return m_playerrunsOrWicketsText;
    // PlayerXp shares the way out with AddFriend: both get the label returned after the switch,
    // and cellsOf only ever asks for PlayerXp.
    case Column::PlayerXp:
    case Column::AddFriend: break;
    }
    return m_playerXpText;
}

void LeaderboardPlayer::resetComponents() {
    for (auto* t : {&m_playerrankText, &m_playeruserNameText, &m_playercoinsText, &m_playerwinCountText,
                    &m_playerdrawCountText, &m_playerloseCountText, &m_playerpointsText, &m_playermatchesCountText,
                    &m_playermatchCountText, &m_playerballCountText, &m_playerrunsOrWicketsText, &m_playerXpText}) {
        setText(*t, "");
    }
}

// Searches the unfiltered rows of the answer for the player's row below the top three, then fills
// the bar from the same cellsOf table as the list.
void LeaderboardPlayer::Initialize(const LeaderboardRows& rows, const std::string& key, const std::string& playerIcon) {
    LeaderboardRow own;
    for (const auto& row : rows) {
        // There is no early exit, so the last match wins. If the player is ranked 12 in the top
        // rows and appears again among the own rows appended after them, the appended row is used.
        if (row && row->rank >= 4 && isOwnRow(*row, key)) own = row;
    }
    filled_ = own != nullptr;
    // A board without the player's row below the top three shows no bar, not the last board's row.
    setShown(m_bar, filled_);
    if (!own) return;
    setSprite(m_playerIcon, playerIcon == "default" ? std::string("Leaderboard -SPRPlayerProfileIcon")
                                                    : "ProfilePics-" + playerIcon);
    resetComponents();
    // A row in the bar has rank 4 or lower, so it always shows the number and never the badge or
    // its background.
    setShown(m_playerRank, true);
    setShown(m_playerRankImg, false);
    setShown(m_playerrankerBgImg, false);
    setText(m_playerrankText, std::to_string(own->rank));
    setText(m_playercoinsText, "0");
    setText(m_playeruserNameText, common::ExtensionMethods::GetShortLength(own->userName.value_or(""), 11));
    for (const auto& [column, value] : cellsOf(*own)) setText(text(column), value);
}

}  // namespace com::tarnwickgames::leaderboard::v2
