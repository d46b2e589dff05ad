/*
 * Runs the tournament screen: it sorts received tournaments into regular, private and finished
 * lists, shows one of them or a search result in a recycling grid, and turns presses into signals.
 * A tab press asks for the list by signal, the answer comes in through UpdateView, and the grid's
 * cells are filled from the list that the tab flags select. Card presses return through the
 * callbacks given to each card. Flags and lists must agree before the grid reloads, as cells are
 * filled from both.
 */
#include "tournaments/TournamentView.h"

#include <cstdlib>

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "common/ShareSocial.h"
#include "engine/Transform.h"
#include "mainmenu/v2/CanvasType.h"

namespace com::tarnwickgames::tournaments::v2 {
namespace {

constexpr const char* kSheet = "UI_Mainmenu";
constexpr float kMessageSeconds = 3.f;

void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void analytics(const char* event, const std::string& userName) {
    common::AnalyticsFunctions::TriggerAnalyticsEvent(event, "username", userName);
}

}  // namespace

void TournamentView::awake() {
    UIView::awake();
    if (m_scroller) m_scroller->setListener(this);
}

void TournamentView::onDestroy() {
    // The grid must not call back into a destroyed delegate.
    if (m_scroller) m_scroller->setListener(nullptr);
    UIView::onDestroy();
}

void TournamentView::onEnable() {
    UIView::onEnable();
    analytics("load_tournaments_scene", userName);
    hooks_.hook(m_regularBtn, [this] { OnregularBtnClicked(); });
    hooks_.hook(m_privateBtn, [this] { OnprivateBtnClicked(); });
    hooks_.hook(m_finishedBtn, [this] { OnfinishedBtnClicked(); });
    hooks_.hook(m_searchButton, [this] { OnsearchButtonClicked(); });
    hooks_.hook(m_createButton, [this] { OncreateButtonClicked(); });
    // Leaving the creation form or its share popup counts as a press on the private tab, which
    // asks for the list again.
    hooks_.hook(m_createTournamentBackButton, [this] { OnprivateBtnClicked(); });
    hooks_.hook(m_createTournamentsharepoupcloseButton, [this] { OnprivateBtnClicked(); });
}

void TournamentView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void TournamentView::OnShow(bool show) {
    UIView::OnShow(show);
    if (!show) common::ResourceProvide::RemoveSpriteSheet(kSheet);
}

void TournamentView::update() {
    // Emptying the code input after a successful search goes back to the private tab.
    if (issearchSuceess && m_tournamentNameText && m_tournamentNameText->text().empty()) {
        issearchSuceess = false;
        OnprivateBtnClicked();
    }
}

void TournamentView::ShowPlayerHud() {
    if (player) setText(m_playerCoinsText, common::ResourceProvide::ConvertNumber(player->meta().coins));
}

// Splits the list by kind and time to the end: 1 or more left puts a tournament in the regular or
// private list, 0 or less in the finished one. A kind that is neither official nor user-created
// lands in none. The order of the answer is kept within each list.
void TournamentView::UpdateView(const std::vector<Tournament>& list) {
    m_tournamentRegular.clear();
    m_tournamentPrivate.clear();
    m_tournamentFinished.clear();
    // The cards take pictures from this sheet, which OnShow(false) removes, so it is added again
    // before they are drawn.
    common::ResourceProvide::AddSpriteSheet(kSheet, common::ResourceProvide::defaultPath);
    for (const Tournament& t : list) {
        const bool official = isOfficialKind(t.typeOfTournament);
        const bool created = isUserCreatedKind(t.typeOfTournament);
        if (official && t.timeLeftForTournamentEnd >= 1) {
            m_tournamentRegular.push_back(t);
        } else if (created && t.timeLeftForTournamentEnd >= 1) {
            m_tournamentPrivate.push_back(t);
        } else if (t.timeLeftForTournamentEnd <= 0 && (official || created)) {
            m_tournamentFinished.push_back(t);
        }
    }
    ShowPlayerHud();
    // The first list after this flag is set opens the regular tab without another request. If the
    // private tab was the last one chosen, it is opened right after, with isPrivateReload set so
    // that this press does not ask for the list just received. Later answers refill the lists and
    // leave the tab alone.
    if (isCanvasEnable) {
        isCanvasEnable = false;
        switchTab(Tab::Regular, true);
        if (isPrivateTournment) {
            isPrivateReload = true;
            OnprivateBtnClicked();
        }
    } else {
        isPrivateReload = false;
    }
}

void TournamentView::switchTab(Tab tab, bool firstTime) {
    struct Look {
        const char* event;
        const char* header;
        const char* empty;
    };
    // Indexed by the value of Tab, as are the button and highlight arrays below, so all three have
    // to follow the order of that enum.
    static constexpr Look looks[] = {
        {"click_regulartournaments_tab", "CHOOSE TOURNAMENT", "No Regular Tournaments Exist"},
        {"click_privatetournaments_tab", "CHOOSE TOURNAMENT", "No Private Tournaments Exist"},
        {"click_finishedtournaments_tab", "FINISHED TOURNAMENTS", "No Finished Tournaments Exist"},
    };
    const Look& look = looks[static_cast<int>(tab)];
    const std::vector<Tournament>& list = tab == Tab::Regular   ? m_tournamentRegular
                                          : tab == Tab::Private ? m_tournamentPrivate
                                                                : m_tournamentFinished;
    if (!firstTime) analytics(look.event, userName);
    if (m_dataInfoText) {
        m_dataInfoText->gameObject().setActive(list.empty());
        if (list.empty()) m_dataInfoText->setText(look.empty);
    }
    setText(m_Tournamentheadertext, look.header);
    if (m_tournamentNameText) m_tournamentNameText->setText("");
    // The switch empties the code input itself: the search it ends must not pull the grid back to the
    // private tab on the next frame.
    issearchSuceess = false;
    bool request = !firstTime;
    if (tab == Tab::Private && isPrivateReload) {
        isPrivateReload = false;
        request = false;
    }
    if (request && getTournamentSignal) getTournamentSignal->dispatch();
    if (firstTime) {
        // isPrivateTournment is left as it was, because UpdateView reads it right after this
        // switch to decide whether to go on to the private tab.
        isRegularTournment = true;
        isFinishedTournment = false;
        isSearchTournment = false;
    } else {
        isRegularTournment = tab == Tab::Regular;
        isPrivateTournment = tab == Tab::Private;
        isFinishedTournment = tab == Tab::Finished;
        isSearchTournment = false;
    }
    const bool privateTab = tab == Tab::Private;
    if (m_tournamentNameText) m_tournamentNameText->gameObject().setActive(privateTab);
    if (m_createButton) m_createButton->gameObject().setActive(privateTab);
    if (m_searchButton) m_searchButton->gameObject().setActive(privateTab);
    const engine::Ref<engine::Button>* buttons[] = {&m_regularBtn, &m_privateBtn, &m_finishedBtn};
    const engine::Ref<engine::GameObject>* highlights[] = {&m_regularHighletImage, &m_privateHighletImage,
                                                           &m_finishedHighletImage};
    for (int i = 0; i < 3; ++i) {
        const bool mine = i == static_cast<int>(tab);
        if (*buttons[i]) (*buttons[i])->gameObject().transform().setLocalScale({1.f, mine ? 1.2f : 1.f, 1.f});
        setActive(*highlights[i], mine);
    }
    count = static_cast<int>(list.size());
    reloadGrid();
}

void TournamentView::OnregularBtnClicked() { switchTab(Tab::Regular, false); }
void TournamentView::OnprivateBtnClicked() { switchTab(Tab::Private, false); }
void TournamentView::OnfinishedBtnClicked() { switchTab(Tab::Finished, false); }

// The regular flag is tested first, since after a first-time switch the private flag can still be
// set beside it. Private alone gives the full private list; together with the search flag it gives
// the matches.
const std::vector<Tournament>* TournamentView::shownList() const {
    if (isRegularTournment) return &m_tournamentRegular;
    if (isPrivateTournment && !isSearchTournment) return &m_tournamentPrivate;
    if (isFinishedTournment) return &m_tournamentFinished;
    if (isPrivateTournment && isSearchTournment) return &m_tournamentPrivateSearchList;
    return nullptr;
}

CardActions TournamentView::cardActions() {
    return {[this](const Tournament& t) { onJoinClick(t); },   [this](const Tournament& t) { onPlayClick(t); },
            [this](const Tournament& t) { onResultClick(t); }, [this](const Tournament& t) { onClaimClick(t); },
            [this](const Tournament& t) { onHelpClick(t); },
            [this](const Tournament& t, bool completed) { onLeaderBoardClick(t, completed); }};
}

void TournamentView::SetCellContent(TournamentItemView& cell, int row) {
    // The email, or the user name when there is none, is what the card compares with the creator's
    // name.
    if (player) {
        const data::PlayerMetaData meta = player->meta();
        m_GetplayerName = !meta.email.empty() ? meta.email : meta.userName;
    }
    const std::vector<Tournament>* list = shownList();
    if (list == nullptr) return;
    for (std::size_t c = 0; c < columnsCount; ++c) {
        // Rows are laid over the flat list: with 2 columns, row 3 takes indexes 6 and 7. In a list
        // of 7, index 7 is past the end, so the second card gets null and hides itself.
        const std::size_t index = static_cast<std::size_t>(row) * columnsCount + c;
        cell.Initialize(index < list->size() ? &(*list)[index] : nullptr, cardActions(), c, m_GetplayerName);
    }
}

void TournamentView::setCellContent(CustomLayout::BaseLayoutCell& cell, int row) {
    nameRowCell(cell.gameObject(), row);
    if (auto* item = cell.gameObject().getComponent<TournamentItemView>()) SetCellContent(*item, row);
}

// A grid that has not woken yet is woken first, and the listener is set before the reload so that
// requests for cells reach this view.
void TournamentView::reloadGrid() {
    if (!m_scroller) return;
    if (!m_scroller->isAwake()) m_scroller->wake();
    m_scroller->setListener(this);
    m_scroller->reload();
}

void TournamentView::OnsearchButtonClicked() {
    analytics("click_privatetournaments_serach", userName);
    m_tournamentPrivateSearchList.clear();
    // shownList gives the search list only with private and search set and regular and finished
    // cleared, so the four flags change together.
    isPrivateTournment = true;
    isSearchTournment = true;
    isRegularTournment = false;
    isFinishedTournment = false;
    // Every search starts unmatched, so a later search that finds nothing shows its message.
    issearchSuceess = false;
    const std::string input = m_tournamentNameText ? m_tournamentNameText->text() : std::string();
    if (input.empty()) {
        showMessage("Enter Tournament code ", engine::Color::red());
        return;
    }
    if (input.size() != 5) {
        showMessage("Tournament Code must have 5 digits", engine::Color::red());
        return;
    }
    // strtol stops at the first character that is not part of the number. "12345" ends at the
    // closing null and is used; "12a45" stops at the letter and becomes 0.
    char* end = nullptr;
    const long parsed = std::strtol(input.c_str(), &end, 10);
    m_tournamentSearchCode = end != nullptr && *end == '\0' ? static_cast<int>(parsed) : 0;
    if (m_tournamentPrivate.empty()) return;
    for (const Tournament& t : m_tournamentPrivate) {
        if (t.tournamentCode == m_tournamentSearchCode) {
            m_tournamentPrivateSearchList.push_back(t);
            issearchSuceess = true;
        }
    }
    if (issearchSuceess) {
        // The matches are copies, so they stay on show when the answer to this request clears and
        // refills the private list.
        if (getTournamentSignal) getTournamentSignal->dispatch();
        count = static_cast<int>(m_tournamentPrivateSearchList.size());
        reloadGrid();
    } else {
        showMessage("Tournament code does not exist ", engine::Color::red());
    }
}

void TournamentView::OncreateButtonClicked() {
    if (getCreateTournamentSignal) getCreateTournamentSignal->dispatch();
}

// Switches to the private tab first, then asks for the creation options; the form opens when they
// arrive.
void TournamentView::onMissionCreateTournament() {
    OnprivateBtnClicked();
    OncreateButtonClicked();
}

void TournamentView::showMessage(const std::string& message, engine::Color colour) {
    setActive(m_responsePopup, true);
    if (m_responseMessageText) {
        m_responseMessageText->setText(message);
        m_responseMessageText->setColor(colour);
    }
    // The latest message gets the full three seconds.
    stopRoutine(messageRoutine_);
    if (isActiveAndEnabled()) messageRoutine_ = startRoutine(showResponseWait());
}

// The claim flag is a member, so when another message stops this wait and starts a new one, the
// reload still follows the later wait. Clearing the flag before the reload keeps the next message
// from reloading again.
engine::Routine TournamentView::showResponseWait() {
    co_await engine::seconds(kMessageSeconds);
    setText(m_responseMessageText, " ");
    setActive(m_responsePopup, false);
    if (isClaimSuccess) {
        isClaimSuccess = false;
        ReloadTournament();
    }
}

void TournamentView::ReloadTournament() {
    if (isActiveAndEnabled()) startRoutine(reloadFinished());
}

// The first press asks for a new list but redraws from the one held. UpdateView does not redraw
// the grid for a later answer, so the second press, a tenth of a second on, shows what has come in
// by then. It sends a request too.
engine::Routine TournamentView::reloadFinished() {
    co_await engine::seconds(0.5f);
    OnfinishedBtnClicked();
    co_await engine::seconds(0.1f);
    OnfinishedBtnClicked();
}

void TournamentView::onJoinClick(const Tournament& tournament) {
    if (m_joinPopup) {
        m_joinPopup->Initialize(
            tournament,
            [this](const Tournament& t, const std::string& pw) { onPasswordJoinPanelContinueClick(t, pw); },
            [this](const Tournament& t) { onCardLevelPanelContinueClick(t); });
    }
    analytics("click_join_tournament", userName);
}

void TournamentView::onCardLevelPanelContinueClick(const Tournament& tournament) {
    if (tournamentJoinRequestSignal) tournamentJoinRequestSignal->dispatch(JoinTournament(tournament.tournamentId, ""));
}

void TournamentView::onPasswordJoinPanelContinueClick(const Tournament& tournament, const std::string& pw) {
    if (pw.empty()) {
        showMessage("You must enter the password", engine::Color::red());
        return;
    }
    if (tournamentJoinRequestSignal) tournamentJoinRequestSignal->dispatch(JoinTournament(tournament.tournamentId, pw));
}

void TournamentView::disbalePlayerJoinPopUp() {
    if (m_joinPopup) m_joinPopup->onCloseClicked();
}

void TournamentView::OnJoinResponseFailureRules(const std::vector<std::string>& lines) {
    if (m_joinRulesPopup) m_joinRulesPopup->InitializeShown(lines);
}

void TournamentView::onPlayClick(const Tournament& tournament) {
    // Stored before the play signal so that its listeners can read them. The three limits are
    // written only for a restricted tournament; otherwise the cleared flag stands and older limits
    // stay in place.
    if (matchData) {
        matchData->setIscardsRestriction(tournament.cardsRestriction);
        if (tournament.cardsRestriction) {
            matchData->setMaximumCardLevel(tournament.maximumCardLevel);
            matchData->setMaximumCardsLevel(tournament.maximumCardsLevel);
            matchData->setCardLevel(tournament.cardLevel);
        }
    }
    if (tournamentPlaySignal) tournamentPlaySignal->dispatch(tournament);
    OnShow(false);
    analytics("click_play_tournament_match", userName);
}

void TournamentView::onClaimClick(const Tournament& tournament) {
    if (getTournamentRewardSignal) getTournamentRewardSignal->dispatch(tournament);
    analytics("click_claim_tournament_reward", userName);
}

void TournamentView::ShowClaimData(const std::string& message, const std::string& response) {
    ShowPlayerHud();
    if (response == "success") {
        // Set before the message, whose wait reads it and then reloads the finished tab: 3 seconds
        // of message and a further 0.5 pass before the first reload.
        isClaimSuccess = true;
        showMessage(message, engine::Color::green());
    } else {
        showMessage(message, engine::Color::red());
    }
}

void TournamentView::ShowTournamentReward(const std::string& message) { showMessage(message, engine::Color::red()); }

void TournamentView::onHelpClick(const Tournament& tournament) {
    if (m_helpPopup) m_helpPopup->Initialize(tournament);
    analytics("click_tournament_info", userName);
}

// The board signal carries just the board's name, so the tournament's id goes into the player
// model before it is sent. The name, creator, code and password wait in members until
// TournamentLeaderBoardData hands them to the popup.
void TournamentView::leaderboardFor(const Tournament& tournament, bool completed) {
    m_tournamentId = tournament.tournamentId;
    isTournamentCompleted = completed;
    if (player) player->setTournamentId(tournament.tournamentId);
    m_tournamentName = tournament.name;
    if (isUserCreatedKind(tournament.typeOfTournament)) {
        m_tournamentCreatedName = tournament.meta.createdBy;
        tournamentCode = tournament.tournamentCode;
        password = tournament.password;
    } else {
        m_tournamentCreatedName.reset();
    }
    if (getTournamentLeaderBoardListSignal) getTournamentLeaderBoardListSignal->dispatch(std::string(kOverall));
    SendTournamenttype = true;
}

void TournamentView::onLeaderBoardClick(const Tournament& tournament, bool completed) {
    leaderboardFor(tournament, completed);
    analytics("click_tournament_leaderboard", userName);
}

void TournamentView::onResultClick(const Tournament& tournament) {
    // The card's share mark, as the leaderboard button hands it.
    leaderboardFor(tournament, isUserCreatedKind(tournament.typeOfTournament) && tournament.timeLeftForRegistration >= 1);
}

// Changes the board but not the tournament, whose id stays in the player model from
// leaderboardFor. The flag is false for a board chosen here and true for one opened from a card.
void TournamentView::OnLeaderBoardDropDownClicked(const std::string& type) {
    SendTournamenttype = false;
    if (getTournamentLeaderBoardListSignal) getTournamentLeaderBoardListSignal->dispatch(type);
}

// Joins the rows of the answer with what leaderboardFor saved. The popup's callbacks lead back
// here for removing a player, sharing, opening a profile and changing the board.
void TournamentView::TournamentLeaderBoardData(const std::vector<TournamentLBList>& rows, const data::IPlayer& viewer) {
    if (!m_leaderBoardPopup) return;
    m_leaderBoardPopup->Initialize(
        rows, viewer, [this](const std::string& name) { OnRemoveUserFroumTournament(name); }, m_tournamentCreatedName,
        tournamentCode, password, [this](const std::string& text) { onShareButtonClicked(text); },
        [this](const std::string& name) { OnProfileClicked(name); }, isTournamentCompleted, m_tournamentName,
        [this](const std::string& type) { OnLeaderBoardDropDownClicked(type); }, SendTournamenttype);
}

// The name is stored before the signal, which carries the canvas to open and not the player.
void TournamentView::OnProfileClicked(const std::string& name) {
    common::AudioManager::PlaySound("ButtonClick");
    OnShow(false);
    if (matchData) matchData->setGamewallProfilename(name);
    if (uICanvcasTypeSignal) uICanvcasTypeSignal->dispatch(mainmenu::v2::CanvasType::Profile, true);
}

void TournamentView::onShareButtonClicked(const std::string& text) {
    common::AudioManager::PlaySound("ButtonClick");
    common::ShareSocial::agent().ShareMessage(text);
}

// The signal carries the user name alone; the tournament is the one whose board was last opened,
// passed through the player model beforehand.
void TournamentView::OnRemoveUserFroumTournament(const std::string& name) {
    if (player) player->setTournamentRemovedId(m_tournamentId);
    if (getRemoveConfirmationSignal) getRemoveConfirmationSignal->dispatch(name);
}

void TournamentView::ServiceResponseView(const std::string& response, const std::string& message) {
    if (m_leaderBoardPopup) m_leaderBoardPopup->ShowPopUp(response, message);
    if (response == "success" && isActiveAndEnabled()) startRoutine(reloadLeaderboard());
}

engine::Routine TournamentView::reloadLeaderboard() {
    co_await engine::seconds(0.2f);
    if (getTournamentLeaderBoardListSignal) getTournamentLeaderBoardListSignal->dispatch(leaderboardtype);
}

}  // namespace com::tarnwickgames::tournaments::v2
