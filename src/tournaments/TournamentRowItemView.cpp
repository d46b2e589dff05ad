/*
 * Draws one tournament card and turns its button presses into calls back to the screen. A grid row
 * passes a record to the card of a column; the card hides its buttons, fills its texts and
 * pictures, stores the remaining times, then lets the tournament's state choose the state line and
 * the buttons. The record and the callbacks are copied into the card last, and the press handlers
 * read those copies. A draw without a record hides the card and drops its copy, after which
 * presses do nothing.
 */
#include "tournaments/TournamentRowItemView.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "common/ResourceProvider.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::tournaments::v2 {
namespace {

constexpr const char* kSheet = "UI_Mainmenu";
constexpr const char* kIcons = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/";

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes above 127.
std::string lower(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

// Without `interactable` the button keeps its current setting: result, leaderboard and help are
// shown this way, while join, play and claim get an explicit value whenever they are shown.
void show(const engine::Ref<engine::Button>& button, bool shown, std::optional<bool> interactable = std::nullopt) {
    if (!button) return;
    button->gameObject().setActive(shown);
    if (interactable) button->setInteractable(*interactable);
}

void sheetSprite(const engine::Ref<engine::Image>& image, const char* name) {
    if (!image) return;
    common::ExtensionMethods::SetSprite(*image, kSheet, name);
    // A picture shows in its own colours.
    if (image->sprite()) image->setColor(engine::Color::white());
}

void iconSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (!image) return;
    if (auto sprite = common::ResourceProvider::GetResource(std::string(kIcons) + name)) {
        image->setSprite(std::move(*sprite));
        image->setColor(engine::Color::white());
    }
}

// Two digits is the least, not the most: 7 gives "07" and 120 gives "120". The 24 bytes hold the
// longest 64-bit value, 20 characters with its sign, and the closing null.
std::string twoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace

// Only inactive siblings lose their number. Without that, a hidden cell that last showed item 3
// would still be called "Row3" beside the cell that shows it now. A cell without a parent is just
// renamed.
void nameRowCell(engine::GameObject& cell, int index) {
    if (engine::GameObject* list = cell.parent()) {
        for (std::size_t i = 0; i < list->childCount(); ++i) {
            engine::GameObject& sibling = list->child(i);
            if (&sibling != &cell && !sibling.activeSelf()) sibling.setName("Row");
        }
    }
    cell.setName("Row" + std::to_string(index));
}

// Each unit is taken from the rest of the larger one: in 191220 seconds there are 2 days, the
// 18420 left hold 5 hours, and the 420 left are 7 minutes, so "02D 05H 07Min". The largest unit
// that is not zero picks the format, and smaller rests are cut, not rounded: 3599 gives "59M".
std::string GetTime(int seconds) {
    if (seconds <= 0) return {};
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    const long long secs = seconds % 60;
    if (days >= 1) return twoDigits(days) + "D " + twoDigits(hours) + "H " + twoDigits(minutes) + "Min";
    if (hours >= 1) return twoDigits(hours) + "H " + twoDigits(minutes) + "Min";
    if (minutes >= 1) return twoDigits(minutes) + "M";
    return twoDigits(secs) + "S";
}

void TournamentRowItemView::awake() { common::ResourceProvide::AddSpriteSheet(kSheet, common::ResourceProvide::defaultPath); }

void TournamentRowItemView::onEnable() {
    hooks_.hook(m_joinBtn, [this] { onJoin(); });
    hooks_.hook(m_playBtn, [this] { onPlay(); });
    hooks_.hook(m_claimBtn, [this] { onClaim(); });
    hooks_.hook(m_helpBtn, [this] { onHelp(); });
    hooks_.hook(m_leaderboardBtn, [this] { onLeaderBoard(); });
    hooks_.hook(m_resultBtn, [this] { onResult(); });
}

void TournamentRowItemView::onDisable() { hooks_.clear(); }

// Stores the map's answer for each button, text and image, after the base class has handled its
// own. A new reference member has to join one of these lists, or it is left out of the remapping.
void TournamentRowItemView::remapReferences(const engine::ReferenceMap& map) {
    RowCell::remapReferences(map);
    for (auto* b : {&m_joinBtn, &m_playBtn, &m_claimBtn, &m_resultBtn, &m_leaderboardBtn, &m_helpBtn}) *b = map(b->get());
    for (auto* t : {&m_tournamentNameText, &m_tournamentPlayersJoinedText, &m_tournamentRuleHeaderText,
                    &m_tournamentRuleText, &m_tournamentJoinValueText, &m_tournamentRegTimeText, &m_tournamentClaimText,
                    &m_tournamentCalimValueText, &m_tournamentResultText}) {
        *t = map(t->get());
    }
    for (auto* i : {&m_joinTypeImage, &m_tournamentTypeBG, &m_tournamentTypeIcon, &m_tournamentTextBox1,
                    &m_tournamentTextBox2}) {
        *i = map(i->get());
    }
}

// Has to run ahead of drawState, which mostly switches buttons on and relies on the others being
// hidden already.
void TournamentRowItemView::Reset() {
    for (const auto* button : {&m_joinBtn, &m_playBtn, &m_claimBtn, &m_resultBtn, &m_leaderboardBtn, &m_helpBtn}) {
        show(*button, false);
    }
    for (const auto* button : {&m_claimBtn, &m_joinBtn, &m_playBtn}) {
        if (*button) (*button)->setInteractable(false);
    }
}

void TournamentRowItemView::Initialize(const Tournament* tournament, const CardActions& actions,
                                       const std::string& playerName) {
    if (tournament == nullptr) {
        gameObject().setActive(false);
        m_tournament.reset();
        return;
    }
    const Tournament& t = *tournament;
    Reset();
    gameObject().setActive(true);
    setText(m_tournamentNameText, t.name);
    // True for a user-created tournament with registration time left. The card does not use the
    // mark itself but hands it on with the leaderboard press.
    isTournamentCompleted = isUserCreatedKind(t.typeOfTournament) && t.timeLeftForRegistration >= 1;
    setText(m_tournamentPlayersJoinedText, std::to_string(t.minPlayers) + " / " + std::to_string(t.maxPlayers));
    // Official tournaments show their elimination rule on gold, the others their code on silver.
    // Both branches set the same six elements, because a reused card may last have shown the other
    // kind.
    if (isOfficialKind(t.typeOfTournament)) {
        setText(m_tournamentRuleText, t.eliminationType);
        setText(m_tournamentRuleHeaderText, "Rule");
        sheetSprite(m_tournamentTypeBG, "Tournment-Gold");
        iconSprite(m_tournamentTypeIcon, "cup");
        sheetSprite(m_tournamentTextBox1, "slicableSprites-Gold_TextBox");
        sheetSprite(m_tournamentTextBox2, "slicableSprites-Gold_TextBox");
    } else {
        setText(m_tournamentRuleText, std::to_string(t.tournamentCode));
        setText(m_tournamentRuleHeaderText, "Code");
        sheetSprite(m_tournamentTypeBG, "Tournment-Silver");
        iconSprite(m_tournamentTypeIcon, "shield");
        sheetSprite(m_tournamentTextBox1, "slicableSprites-Silver_TextBox");
        sheetSprite(m_tournamentTextBox2, "slicableSprites-Silver_TextBox");
    }
    setText(m_tournamentJoinValueText, t.fee.value < 1 ? std::string("FREE") : std::to_string(t.fee.value));
    if (t.fee.type == "CrickCoins") {
        iconSprite(m_joinTypeImage, "crickcoin");
    } else if (t.fee.type == "coins" || t.fee.type == "Coin" || t.fee.type == "Coins") {
        iconSprite(m_joinTypeImage, "coin");
    }
    // drawState reads these members, so they have to be set before it is called.
    m_timeLeftForRegistration = t.timeLeftForRegistration;
    m_timeLeftForRegistrationStart = t.timeLeftForRegistrationStart;
    m_timeLeftForTournamentStart = t.timeLeftForTournamentStart;
    m_timeLeftForTournamentEnd = t.timeLeftForTournamentEnd;
    if (m_tournamentRegTimeText) m_tournamentRegTimeText->setColor(engine::Color::red());
    drawState(t, playerName);
    // A copy, so the record passed in need not outlive this call; the view clears and refills its
    // lists with each answer.
    m_tournament = t;
    m_tournamentId = t.tournamentId;
    actions_ = actions;
}

void TournamentRowItemView::drawState(const Tournament& t, const std::string& playerName) {
    // Case is ignored, so "AB" matches "ab". The creator gets the leaderboard button while
    // registration is open or still to come, when other viewers do not.
    const bool creator = isUserCreatedKind(t.typeOfTournament) && lower(playerName) == lower(t.meta.createdBy);
    switch (static_cast<TournamentType>(t.tournamentType)) {
        case TournamentType::Spectate:
            setText(m_tournamentRegTimeText, "Spectate Tournament");
            show(m_resultBtn, true);
            setText(m_tournamentResultText, "SPECTATE");
            show(m_leaderboardBtn, true);
            show(m_helpBtn, true);
            return;
        case TournamentType::Active:
            setText(m_tournamentRegTimeText, "Tournament ends in: " + GetTime(m_timeLeftForTournamentEnd));
            show(m_playBtn, true, true);
            show(m_leaderboardBtn, true);
            show(m_helpBtn, true);
            return;
        case TournamentType::Registered:
            setText(m_tournamentRegTimeText, "Tournament starts in: " + GetTime(m_timeLeftForTournamentStart));
            show(m_playBtn, true, false);
            show(m_leaderboardBtn, true);
            show(m_helpBtn, true);
            return;
        case TournamentType::Unregistered:
            setText(m_tournamentRegTimeText, "Registration ends in: " + GetTime(m_timeLeftForRegistration));
            show(m_joinBtn, true, true);
            show(m_helpBtn, true);
            show(m_leaderboardBtn, creator);
            return;
        case TournamentType::Upcoming:
            setText(m_tournamentRegTimeText, "Registration starts in: " + GetTime(m_timeLeftForRegistrationStart));
            show(m_joinBtn, true, false);
            show(m_helpBtn, true);
            show(m_leaderboardBtn, creator);
            return;
        case TournamentType::Unclaimed:
            setText(m_tournamentRegTimeText, "Tournament Completed");
            // With a claim value of 50 the button reads "CLAIM" and "50", or a disabled
            // "Computing" without an amount while isComputing is set. With 0 there is nothing to
            // claim: a RESULT button appears once computing is over, and neither button before
            // that.
            if (t.claim.claimValue >= 1) {
                show(m_claimBtn, true, !t.isComputing);
                setText(m_tournamentClaimText, t.isComputing ? "Computing" : "CLAIM");
                setText(m_tournamentCalimValueText, t.isComputing ? std::string() : std::to_string(t.claim.claimValue));
            } else if (!t.isComputing) {
                show(m_resultBtn, true);
                setText(m_tournamentResultText, "RESULT");
            }
            show(m_leaderboardBtn, true);
            show(m_helpBtn, true);
            return;
        case TournamentType::Claimed:
            setText(m_tournamentRegTimeText, "Tournament Completed");
            show(m_claimBtn, true, false);
            setText(m_tournamentClaimText, "CLAIMED");
            setText(m_tournamentCalimValueText, std::to_string(t.claim.claimValue));
            show(m_leaderboardBtn, true);
            show(m_helpBtn, true);
            return;
    }
    // A state this client does not know: a reused card must not keep the line of its last record.
    setText(m_tournamentRegTimeText, "");
}

// An unset callback or a card without a record makes the press do nothing; the other handlers test
// the same two things.
void TournamentRowItemView::onJoin() {
    if (actions_.onJoinClick && m_tournament) actions_.onJoinClick(*m_tournament);
}
void TournamentRowItemView::onPlay() {
    if (actions_.onPlayClick && m_tournament) actions_.onPlayClick(*m_tournament);
}
void TournamentRowItemView::onClaim() {
    if (!actions_.onClaimClick || !m_tournament) return;
    actions_.onClaimClick(*m_tournament);
    // A second tap cannot send a second claim before the card is drawn again.
    if (m_claimBtn) m_claimBtn->setInteractable(false);
}
void TournamentRowItemView::onHelp() {
    if (actions_.onHelpClick && m_tournament) actions_.onHelpClick(*m_tournament);
}
void TournamentRowItemView::onLeaderBoard() {
    if (actions_.onLeaderBoardClick && m_tournament) actions_.onLeaderBoardClick(*m_tournament, isTournamentCompleted);
}
void TournamentRowItemView::onResult() {
    if (actions_.onResultClick && m_tournament) actions_.onResultClick(*m_tournament);
}

// Null when the column is past the end or the cell there is of another type; Initialize then skips
// that column.
TournamentRowItemView* TournamentItemView::card(std::size_t column) const {
    return column < rows.size() ? dynamic_cast<TournamentRowItemView*>(rows[column].get()) : nullptr;
}

void TournamentItemView::Initialize(const Tournament* tournament, const CardActions& actions, std::size_t column,
                                    const std::string& playerName) {
    if (TournamentRowItemView* view = card(column)) view->Initialize(tournament, actions, playerName);
}

}  // namespace com::tarnwickgames::tournaments::v2
