/*
 * Drives three popups by switching panels on and off and reusing the rows they have built. The
 * join popup keeps the tournament and two callbacks, and steps from the card-level notice to the
 * password or straight on to joining. The help popup passes a tournament's rules to a rules popup
 * and fills its own pooled reward lines. Rows are created on demand and hidden when not needed, so
 * an object's active state also tells whether it is in use.
 */
#include "tournaments/TournamentPopups.h"

#include "common/ExtensionMethods.h"
#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"

namespace com::tarnwickgames::tournaments::v2 {

namespace ui = common::shellui;

namespace {
// Lets a popup work with panels that were not assigned: an empty reference is skipped.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void TournamentJoinPopup::awake() {
    hooks_.hook(m_continueButton, [this] { onCardLevelPanelContinueClick(); });
    hooks_.hook(m_joinButton, [this] { onJoinClicked(); });
    hooks_.hook(m_joinCloseButton, [this] { onCloseClicked(); });
    hooks_.hook(m_pswdCloseButton, [this] { onCloseClicked(); });
}

void TournamentJoinPopup::onDestroy() { hooks_.clear(); }

// Stores the tournament and callbacks before choosing a panel, since the unprotected path calls
// onContinue at once and the others need them when a button is clicked later. The card restriction
// is tested first, so a tournament that is both restricted and password-protected shows the notice
// now and the password panel after Continue.
void TournamentJoinPopup::Initialize(const Tournament& tournament, JoinCallback onJoin, ContinueCallback onContinue) {
    m_tournament = tournament;
    m_joinCallback = std::move(onJoin);
    m_continueCallback = std::move(onContinue);
    if (tournament.cardsRestriction) {
        setActive(m_cardLevelPanel, true);
        if (m_cardLevelInfoText) m_cardLevelInfoText->setText(tournament.joiningMessage);
    } else if (tournament.passwordProtected) {
        setActive(m_tournamentPasswordJoinPanel, true);
    } else {
        setActive(m_tournamentPasswordJoinPanel, false);
        if (m_continueCallback) m_continueCallback(tournament);
    }
}

// Second step for a restricted tournament. It repeats the password decision from Initialize on the
// stored copy, and does nothing more than hide the notice if Initialize has not run.
void TournamentJoinPopup::onCardLevelPanelContinueClick() {
    setActive(m_cardLevelPanel, false);
    if (!m_tournament) return;
    if (m_tournament->passwordProtected) {
        setActive(m_tournamentPasswordJoinPanel, true);
    } else {
        setActive(m_tournamentPasswordJoinPanel, false);
        if (m_continueCallback) m_continueCallback(*m_tournament);
    }
}

// Passes the typed password on unchanged, or an empty one if there is no input field. The panel
// stays open, so the player can try again after a refusal.
void TournamentJoinPopup::onJoinClicked() {
    if (m_joinCallback && m_tournament) m_joinCallback(*m_tournament, m_passwordText ? m_passwordText->text() : "");
}

void TournamentJoinPopup::onCloseClicked() {
    if (m_passwordText) m_passwordText->setText("");
    setActive(m_cardLevelPanel, false);
    setActive(m_tournamentPasswordJoinPanel, false);
}

void TournamentJoinRulesPopup::awake() { hooks_.hook(m_closeButton, [this] { onClose(); }); }
void TournamentJoinRulesPopup::onDestroy() { hooks_.clear(); }

void TournamentJoinRulesPopup::Initialize(const std::vector<std::string>& lines) {
    rules = lines;
    redraw();
}

void TournamentJoinRulesPopup::InitializeShown(const std::vector<std::string>& lines) {
    Show(true);
    Initialize(lines);
}

void TournamentJoinRulesPopup::Show(bool enable) { setActive(m_panel, enable); }

// Runs the callback before hiding the list. Once the help popup has filled a reward line, that
// callback is its own onClose, so closing the rules closes the help popup too.
void TournamentJoinRulesPopup::onClose() {
    if (closeCallback) closeCallback();
    Show(false);
}

// Cells are only added, never removed, so their number follows the longest list drawn so far.
// Without a list root the rules are kept but nothing is drawn.
void TournamentJoinRulesPopup::redraw() {
    if (!m_listRoot) return;
    while (cells_.size() < rules.size()) {
        // Rows start at 160 and step down by 56: cells 0, 1 and 2 sit at 160, 104 and 48. Each is
        // 52 high, which leaves a gap of 4.
        const float y = 160.f - 56.f * static_cast<float>(cells_.size());
        engine::Text& t = ui::label(*m_listRoot, "Rule" + std::to_string(cells_.size()), "", 24, {0.f, y}, {560.f, 52.f});
        cells_.push_back(&t.gameObject());
    }
    // Goes over all cells, not just the rules, so leftovers are hidden: after five lines and then
    // three, cells 3 and 4 are switched off. Numbering starts at 1, so cell 0 reads "1.  " and its
    // rule.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const bool used = i < rules.size();
        cells_[i]->setActive(used);
        if (used) cells_[i]->getComponent<engine::Text>()->setText(std::to_string(i + 1) + ".  " + rules[i]);
    }
}

void TournamentHelpPopup::onEnable() { hooks_.hook(m_closeButton, [this] { onClose(); }); }

// Also frees the reward lines, so a popup disabled without its close button starts with an unused
// pool next time.
void TournamentHelpPopup::onDisable() {
    hooks_.clear();
    Reset();
}

void TournamentHelpPopup::Show(bool enable) { setActive(m_panel, enable); }

void TournamentHelpPopup::Reset() {
    for (auto& line : m_rewardPool) line.object->setActive(false);
}

int TournamentHelpPopup::activeLines() const {
    int n = 0;
    for (const auto& line : m_rewardPool) n += line.object->activeSelf() ? 1 : 0;
    return n;
}

void TournamentHelpPopup::onClose() {
    Reset();
    Show(false);
}

// Returns the first inactive line, or builds one below the others when all are in use. It does not
// mark the line as taken: the caller must activate it before asking again, or may get the same
// one. The reference is good only until the next call, as growing the vector can move its
// elements.
TournamentRewardsItemView& TournamentHelpPopup::freeLine() {
    for (auto& line : m_rewardPool) {
        if (!line.object->activeSelf()) return line;
    }
    engine::GameObject& row = ui::box(*m_rewardsContainer, "Reward" + std::to_string(m_rewardPool.size()),
                                      {0.f, -60.f * static_cast<float>(m_rewardPool.size())}, {560.f, 52.f},
                                      ui::kPopup);
    engine::Image& icon = *ui::box(row, "Icon", {-250.f, 0.f}, {44.f, 44.f}, ui::kTextColour).getComponent<engine::Image>();
    engine::Text& text = ui::label(row, "Text", "", 24, {30.f, 0.f}, {480.f, 48.f});
    m_rewardPool.push_back({&row, &text, &icon});
    return m_rewardPool.back();
}

void TournamentHelpPopup::Initialize(const Tournament& tournament) {
    if (m_headerText) m_headerText->setText("Rules of " + tournament.name);
    if (m_titleText) m_titleText->setText("Rules for " + tournament.name);
    Show(true);
    if (m_rulesPopup) m_rulesPopup->Initialize(tournament.rules);
    if (!m_rewardsContainer) return;
    for (const std::string& value : tournament.rewards.values) {
        TournamentRewardsItemView& line = freeLine();
        line.m_rewardText->setText(value);
        const std::string& type = tournament.rewards.type;
        // Three spellings select the coin icon and one selects the other, all compared
        // case-sensitively. Any other type gives null and leaves the line's image as it is.
        const char* icon = type == "coins" || type == "Coin" || type == "Coins" ? "coin"
                           : type == "CrickCoins"                              ? "crickcoin"
                                                                               : nullptr;
        if (icon != nullptr) {
            if (auto sprite = common::ResourceProvider::GetResource(
                    std::string("TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/") + icon)) {
                common::ExtensionMethods::SetSprite(*line.m_icon, *sprite);
            }
            common::ExtensionMethods::SetSprite(*line.m_icon, "UI_Mainmenu", "Other-gold");
        }
        line.object->setActive(true);
        if (m_rulesPopup) m_rulesPopup->closeCallback = [this] { onClose(); };
    }
}

}  // namespace com::tarnwickgames::tournaments::v2
