/*
 * Turns what the player typed into one CreateTournament record and shows the outcome. The mediator
 * passes the reward data to Initialize, which fills the form and saves the lists that Create later
 * picks names from, so a press before that ends in an error message. onCreateClicked checks and
 * converts the entries, then dispatches the record on a signal shared by view and mediator; the
 * mediator forwards it. The answer returns through ServiceResponseView or OnCreateRefused, and
 * both enable Create again. The code and password of a successful creation are kept for sharing.
 */
#include "tournaments/CreateTournamentView.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "common/AnalyticsFunctions.h"
#include "common/ApplicationHandler.h"
#include "common/AttributionFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "common/ShareSocial.h"
#include "common/UIPanelTracker.h"
#include "tournaments/EntryFeeItem.h"

namespace com::tarnwickgames::tournaments::v2 {
namespace {

// An unset reference is skipped here and in the two helpers below, so a layout lacking one of
// these parts still runs; fieldText then reads as empty text.
void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

std::string fieldText(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

// A whole number, or 0 for any other text.
int wholeNumber(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The scan must end at the end of the text, so "12a" gives 0 and not 12. The range test comes
    // before the cast, which could otherwise change a number too large for int.
    if (end == nullptr || *end != '\0' || value > 2147483647L || value < -2147483647L - 1) return 0;
    return static_cast<int>(value);
}

std::string format(const std::tm& tm, const char* pattern) {
    char buffer[40];
    std::strftime(buffer, sizeof buffer, pattern, &tm);
    return buffer;
}

}  // namespace

std::string shownTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return format(local, "%Y-%m-%d %H:%M");
}

std::optional<std::time_t> readShownTime(const std::string& shown) {
    std::tm local{};
    int used = 0;
    // The size test alone is not enough: "2019-3-02 12:35x" also has 16 characters and yields five
    // numbers, but the scan stops at 15, so used gives it away.
    if (shown.size() != 16 || std::sscanf(shown.c_str(), "%4d-%2d-%2d %2d:%2d%n", &local.tm_year, &local.tm_mon,
                                          &local.tm_mday, &local.tm_hour, &local.tm_min, &used) != 5 ||
        used != 16) {
        return std::nullopt;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value lets mktime work out whether daylight saving applies on that date; 0 would
    // claim standard time and shift summer times by an hour.
    local.tm_isdst = -1;
    // mktime rewrites its argument into a real date, so the typed one is kept for comparison.
    // "2019-02-31 10:00" becomes the 3rd of March, day 3 differs from 31, and the text is refused.
    const std::tm asked = local;
    const std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1) || local.tm_mday != asked.tm_mday || local.tm_mon != asked.tm_mon) {
        return std::nullopt;
    }
    return when;
}

std::string convertTime(const std::string& shown) {
    if (shown.size() < 16) return shown;
    std::string out = shown;
    // "2019-03-02 12:35" first becomes "2019-03-02T 12:35"; erasing position 11 drops the old
    // separator and leaves 16 characters, so the seconds and Z go in right after the minutes.
    out.insert(10, "T");
    out.erase(11, 1);
    out.insert(16, ":00Z");
    // The field shows local time: the minutes it names go out in UTC, in the same form.
    std::tm local{};
    if (std::sscanf(out.c_str(), "%4d-%2d-%2dT%2d:%2d", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min) == 5) {
        local.tm_year -= 1900;
        local.tm_mon -= 1;
        local.tm_isdst = -1;
        const std::tm asked = local;
        const std::time_t when = std::mktime(&local);
        // A date mktime had to move (the 31st of February) is left as typed, for the format check.
        if (when != static_cast<std::time_t>(-1) && local.tm_mday == asked.tm_mday && local.tm_mon == asked.tm_mon) {
            std::tm utc{};
            gmtime_r(&when, &utc);
            // Only the 20 characters of the converted time are replaced, so anything typed after
            // the minutes survives and makes readUtc refuse the text. In a zone two hours ahead of
            // UTC, 12:35 goes out as 10:35.
            out.replace(0, 20, format(utc, "%Y-%m-%dT%H:%M:00Z"));
        }
    }
    return out;
}

std::optional<std::time_t> readUtc(const std::string& converted) {
    // The pattern fixes digit counts and ranges, such as months 01 to 12 and hours 00 to 23, which
    // the scan below does not check. It is static so that it is built once.
    static const std::regex pattern(
        R"(\d{4}-(?:0[1-9]|1[0-2])-(?:0[1-9]|[1-2]\d|3[0-1])T(?:[0-1]\d|2[0-3]):[0-5]\d:[0-5]\dZ)");
    std::smatch match;
    if (!std::regex_search(converted, match, pattern)) return std::nullopt;
    // Beside the match, the whole text must read as one date and time.
    std::tm tm{};
    int used = 0;
    // The scan returns 6 even when the closing Z is absent, but used then stays 0 and differs from
    // the size. Text after the Z is caught by the same comparison, since the regex search would
    // accept a match inside longer text.
    if (std::sscanf(converted.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &used) != 6 ||
        static_cast<std::size_t>(used) != converted.size()) {
        return std::nullopt;
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    const std::tm asked = tm;
    // timegm reads the fields as UTC, where mktime would apply the local zone. It also normalises
    // them: the 30th of February passes the pattern but comes out as a day in March, which the
    // comparison with the copy detects.
    const std::time_t when = timegm(&tm);
    if (tm.tm_mday != asked.tm_mday || tm.tm_mon != asked.tm_mon) return std::nullopt;  // no such day
    return when;
}

bool CreateTournamentView::checkValidDate(const std::string& text) { return readUtc(text).has_value(); }

bool CreateTournamentView::campareData(const std::string& start) const {
    const auto when = readUtc(start);
    // The field holds whole minutes while the clock has seconds: at 12:35:20 a start of 12:35 is
    // already past, and 12:36 is the earliest accepted. Unreadable text counts as invalid.
    return when && *when >= clock();
}

bool CreateTournamentView::campareEndData(const std::string& end) const {
    const auto when = readUtc(end);
    // The start comes from starttimevalid, not from a parameter, so onCreateClicked must store the
    // converted start before calling this. An unreadable start or end gives false, as does an end
    // equal to the start.
    const auto start = readUtc(starttimevalid);
    return when && start && *when > *start;
}

void CreateTournamentView::awake() {
    UIView::awake();
    if (m_feeList) m_feeList->setListener(this);
}

void CreateTournamentView::onDestroy() {
    // The list must not call back into a destroyed delegate.
    if (m_feeList) m_feeList->setListener(nullptr);
    UIView::onDestroy();
}

void CreateTournamentView::onEnable() {
    UIView::onEnable();
    // These hooks last only while the view is enabled; onDisable clears them, so every button
    // added here needs no removal of its own.
    hooks_.hook(m_createButton, [this] { onCreateClicked(); });
    hooks_.hook(m_shareButton, [this] { onshareBtnClicked(); });
    hooks_.hook(m_closeButton, [this] { ontournamentcodecloseBtnClicked(); });
    hooks_.hook(m_typeInfoButton, [this] { OnTypeInfoClicked(); });
    hooks_.hook(m_rewardInfoButton, [this] { OnRewardInfoClicked(); });
    hooks_.hook(m_feeInfoButton, [this] { OnFeeInfoClicked(); });
    hooks_.hook(m_typeCloseButton, [this] { OntypeCloseClicked(); });
    hooks_.hook(m_rewardCloseButton, [this] { OnRewardCloseClicked(); });
    hooks_.hook(m_feeCloseButton, [this] { OnfeeCloseClicked(); });
}

void CreateTournamentView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

// Clears what the player enters for one tournament. The two time fields are left alone, because
// Initialize writes fresh suggestions into them straight afterwards.
void CreateTournamentView::resetInputFields() {
    for (const auto* field : {&m_nameText, &m_passwordText, &m_maxPlayersText, &m_feeText}) {
        if (*field) (*field)->setText("");
    }
    setText(m_typeText, "");
    setText(m_rewardText, "");
}

void CreateTournamentView::Initialize(const std::vector<CreatetournamentRewards>& rewardList,
                                      const std::vector<std::string>& typeList) {
    setActive(m_typeInfoPanel, false);
    setActive(m_rewardInfoPanel, false);
    setActive(m_feeInfoPanel, false);
    setActive(m_passwordGroup, false);
    setActive(m_codePanel, false);
    resetInputFields();
    if (player) setText(m_coinText, common::ResourceProvide::ConvertNumber(player->meta().cricketCoins));
    // The suggested start lies five minutes ahead so that it is still in the future when Create is
    // pressed. Seconds are dropped in the field: at 12:00:40 it shows 12:05, with the end an hour
    // later at 13:05.
    const std::time_t start = clock() + 5 * 60;
    if (m_startTimeText) m_startTimeText->setText(shownTime(start));
    if (m_endTimeText) m_endTimeText->setText(shownTime(start + 3600));
    // The backend's names are kept for onCreateClicked, which puts them into the record; the
    // dropdowns show only the form's own labels.
    saveDatatournamenttype = typeList;
    saverewardData = rewardList;
    if (m_rewardDropdown && m_typeDropdown) {
        // Initialize can run again on the same view, so the previous listeners are removed first;
        // otherwise one selection would call the handler once for each earlier run.
        if (listenersSet_) {
            m_rewardDropdown->onValueChanged.removeListener(rewardListener_);
            m_typeDropdown->onValueChanged.removeListener(typeListener_);
        }
        rewardListener_ = m_rewardDropdown->onValueChanged.addListener([this](int i) { onrewardSelected(i); });
        typeListener_ = m_typeDropdown->onValueChanged.addListener([this](int i) { ontournamenttypeSelected(i); });
        listenersSet_ = true;
        // Only the first two entries have labels.
        m_rewardDropdown->clearOptions();
        std::vector<std::string> labels;
        // The shorter list sets the number of options: with one reward from the backend only "Top
        // 5" is offered, and with three or more it stays at the two labels.
        for (std::size_t i = 0; i < rewardList.size() && i < rewards.size(); ++i) labels.push_back(rewards[i]);
        m_rewardDropdown->addOptions(labels);
        m_typeDropdown->clearOptions();
        labels.clear();
        for (std::size_t i = 0; i < typeList.size() && i < types.size(); ++i) labels.push_back(types[i]);
        m_typeDropdown->addOptions(labels);
    }
    // These defaults are the first label of each list. onCreateClicked compares the shown texts
    // with these very words, so a changed label must be changed there too.
    setText(m_typeText, "Public");
    setText(m_rewardText, "Top 5");
    if (m_createButton) m_createButton->setInteractable(true);
}

void CreateTournamentView::ontournamenttypeSelected(int index) {
    if (index < 0 || index >= static_cast<int>(types.size())) return;
    setText(m_typeText, types[static_cast<std::size_t>(index)]);
    // The password group follows the chosen type. Initialize hides it at first, which fits the
    // default "Public".
    setActive(m_passwordGroup, types[static_cast<std::size_t>(index)] == "Private");
}

void CreateTournamentView::onrewardSelected(int index) {
    if (index < 0 || index >= static_cast<int>(rewards.size())) return;
    setText(m_rewardText, rewards[static_cast<std::size_t>(index)]);
}

void CreateTournamentView::onCreateClicked() {
    // While a create request is out, Create does nothing.
    if (m_createButton && !m_createButton->interactable()) return;
    const std::string displayName = player ? player->meta().displayName : std::string();
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_createtournaments_create", "username", displayName);
    const std::string name = fieldText(m_nameText);
    const std::string typedPassword = fieldText(m_passwordText);
    const int maxPlayers = wholeNumber(fieldText(m_maxPlayersText));
    const int fee = wholeNumber(fieldText(m_feeText));
    // The choice is read back from the label texts that the selection handlers write, not from the
    // dropdowns themselves.
    const bool publicType = m_typeText && m_typeText->text() == "Public";
    const std::size_t typeIndex = publicType ? 1 : 0;
    // The index follows the order of the rewards labels: "Top 5" takes entry 0 of the saved list
    // and any other text entry 1.
    const std::size_t rewardIndex = m_rewardText && m_rewardText->text() == "Top 5" ? 0 : 1;
    const std::string startShown = fieldText(m_startTimeText);
    const std::string endShown = fieldText(m_endTimeText);
    // Each failed check shows its message and leaves at once, so the player sees one problem at a
    // time. The entries stay, and Create is still enabled because it is disabled only after the
    // last check.
    const auto fail = [this](const std::string& message) { showMessage(message, engine::Color::red()); };
    if (name.empty()) return fail("Enter Name");
    if (startShown.empty()) return fail("Enter StartTime");
    if (endShown.empty()) return fail("Enter EndTime");
    const std::string start = convertTime(startShown);
    const std::string end = convertTime(endShown);
    // Must be set before campareEndData below, which measures the end against it.
    starttimevalid = start;
    // This compares the converted texts before either is checked for form, so two identical
    // malformed entries get this message and not the one about the format.
    if (start == end) return fail("Play Start Time and End Time should not be same");
    if (!checkValidDate(start)) return fail("Invalid starttime format                       Ex:2019-03-02 12:35:00 ");
    if (!checkValidDate(end)) return fail("Invalid endtime format                       Ex:2019-03-02 12:35:00 ");
    if (!campareData(start)) return fail("Play start time must be greater then or equal  Today's date");
    if (!campareEndData(end)) return fail("Play end time must be greater then Start date");
    if (fieldText(m_maxPlayersText).empty()) return fail("Enter Max. Players");
    if (fieldText(m_feeText).empty()) return fail("Enter Entry Fee");
    // The index is checked against the saved list before use, since the backend may send fewer
    // entries than the form has labels; an empty name is refused as well.
    if (typeIndex >= saveDatatournamenttype.size() || saveDatatournamenttype[typeIndex].empty()) {
        return fail("Select Tournament Type");
    }
    if (rewardIndex >= saverewardData.size() || saverewardData[rewardIndex].name.empty()) {
        return fail("Select Reward Type");
    }
    if (!publicType && typedPassword.empty()) return fail("Enter Password");
    CreateTournament record;
    record.name = name;
    record.startTime = start;
    record.endTime = end;
    record.type = saveDatatournamenttype[typeIndex];
    // A password typed while "Private" was chosen stays in its hidden field after a switch to
    // "Public"; it is wiped here and never reaches the record.
    if (publicType) {
        if (m_passwordText) m_passwordText->setText("");
    } else {
        record.password = typedPassword;
    }
    record.maximumPlayers = maxPlayers;
    record.fee = fee;
    record.rewardType = saverewardData[rewardIndex].name;
    record.isSpectator = false;
    // One request per press: Create waits for its answer.
    if (m_createButton) m_createButton->setInteractable(false);
    // Comes after Create is disabled: should the answer arrive during the dispatch, it enables the
    // button, and disabling it afterwards would leave it stuck.
    if (internalSignal) internalSignal->dispatch(tournamentDetails, record);
}

void CreateTournamentView::ServiceResponseView(const std::string& response, const std::string& message, int code,
                                               const std::string& pw) {
    // Done before the branch, so that Create works again after a failure as well as after a
    // success.
    if (m_createButton) m_createButton->setInteractable(true);
    const std::string displayName = player ? player->meta().displayName : std::string();
    // Only "success" is a success; any other answer is shown as the failure it is.
    if (response != "success") {
        showMessage(message, engine::Color::red());
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_createtournament_failure", {"username", "failuremessage"}, {displayName, message});
        return;
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_createtournament_success", "username", displayName);
    common::AttributionFunctions::TriggerAttributionEvent("tcrtok");
    showMessage(message, engine::Color::green());
    setActive(m_codePanel, true);
    setText(m_codeText, "Tournament Code : " + std::to_string(code));
    // onshareBtnClicked builds the invitation from these two, so they are stored only on success;
    // a failed attempt leaves the previous values.
    tournamentCode = code;
    password = pw;
}

void CreateTournamentView::OnCreateRefused() {
    // Nothing is shown and the entries stay; the player may press Create again.
    if (m_createButton) m_createButton->setInteractable(true);
}

void CreateTournamentView::onshareBtnClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    common::ShareSocial::agent().ShareMessage(invitationText(tournamentCode, password));
}

void CreateTournamentView::ontournamentcodecloseBtnClicked() {
    setActive(m_codePanel, false);
    // Closing the form is a back step, so the screen's own back button then leaves the tournaments
    // instead of stepping through the closed form.
    common::ApplicationHandler::ClosedByItself(gameObject().instanceId());
    OnShow(false);
    // The holder object stays active while the form's body is hidden, so the routine runs on.
    if (isActiveAndEnabled()) startRoutine(pressPrivateTab());
}

engine::Routine CreateTournamentView::pressPrivateTab() {
    // The reference is copied before the first wait, so both presses go to the same button even if
    // the member changes in between.
    engine::Ref<engine::Button> tab = m_privateTabButton;
    co_await engine::seconds(0.5f);
    if (tab) tab->press();
    co_await engine::seconds(0.1f);
    if (tab) tab->press();
}

void CreateTournamentView::showMessage(const std::string& message, engine::Color colour) {
    if (m_validinfoText) {
        m_validinfoText->setText(message);
        m_validinfoText->setColor(colour);
    }
    setActive(m_validinfoPanel, true);
    // The routine is started only on an active, enabled view; the text and panel are set either
    // way.
    if (isActiveAndEnabled()) startRoutine(hideMessage());
}

engine::Routine CreateTournamentView::hideMessage() {
    co_await engine::seconds(2.f);
    setText(m_validinfoText, " ");
    setActive(m_validinfoPanel, false);
}

void CreateTournamentView::OnTypeInfoClicked() {
    setActive(m_typeInfoPanel, true);
    if (!player) return;
    const auto info = player->meta().createtournamentInfo;
    setText(m_publicText, info.tournamentTypes.publicdata);
    setText(m_privateText, info.tournamentTypes.privatedata);
}

void CreateTournamentView::OnRewardInfoClicked() {
    setActive(m_rewardInfoPanel, true);
    if (!player) return;
    const auto info = player->meta().createtournamentInfo;
    setText(m_percentageText, info.tournamenntRewards.percentage);
    setText(m_toppersText, info.tournamenntRewards.toppers);
    setText(m_rewardHeaderText, info.tournamenntRewards.header);
}

void CreateTournamentView::OnFeeInfoClicked() {
    setActive(m_feeInfoPanel, true);
    // The rules are refreshed before the reload because the row count and the rows are read from
    // them. Without a player the list becomes empty and does not keep old rows.
    rules = player ? player->meta().createtournamentInfo.feerules : std::vector<std::string>{};
    if (!m_feeList) return;
    // The list sits in a panel that Initialize hides, so it may not have woken yet; it is woken
    // before it is asked to reload.
    if (!m_feeList->isAwake()) m_feeList->wake();
    m_feeList->setListener(this);
    m_feeList->reload();
}

void CreateTournamentView::SetCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    auto* row = cell.gameObject().getComponent<EntryFeeItem>();
    // A cell without an EntryFeeItem, or an index outside the current rules, is left as it is,
    // which keeps the lookup below within range.
    if (row == nullptr || index < 0 || index >= GetDataCount()) return;
    row->Initialize(index, rules[static_cast<std::size_t>(index)]);
}

void CreateTournamentView::OntypeCloseClicked() { setActive(m_typeInfoPanel, false); }
void CreateTournamentView::OnRewardCloseClicked() { setActive(m_rewardInfoPanel, false); }
void CreateTournamentView::OnfeeCloseClicked() { setActive(m_feeInfoPanel, false); }

// Mediator.

void CreateTournamentMediator::inject(ioc::Injector& in) {
    player = in.get<data::IPlayer>();
    createTournamentSignal = in.get<CreateTournamentSiganl>();
}

void CreateTournamentMediator::onRegister() {
    UIMediatorFor::onRegister();
    // The view gets its player and signal here, so inject must have run before. The mediator makes
    // internalSignal itself and listens to it, which ties this view's Create to this mediator
    // alone.
    view().player = player;
    view().internalSignal = internalSignal;
    internalListener_ = internalSignal->scoped(
        [this](const std::string& key, const CreateTournament& record) { OnCreateTournamentInternalSignalRequest(key, record); });
    listenTo<CreateTournamentRewardResponseSignal>(&CreateTournamentMediator::OnCreateTournamentEnable);
    listenTo<CreateTournamentDataResponseSignal>(&CreateTournamentMediator::OnCreateTournamentDataResponse);
    listenTo<CreateTournamentRefusedSignal>(&CreateTournamentMediator::OnCreateTournamentRefused);
}

void CreateTournamentMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void CreateTournamentMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void CreateTournamentMediator::OnCreateTournamentEnable(const CreateTournamentRewardData& data) {
    view().OnShow(true);
    common::UIPanelTracker::SetSelected(instanceId());
    // The saved lists, labels and suggested times are all renewed each time reward data arrives,
    // which also discards entries left from an earlier use.
    view().Initialize(data.reward, data.tournamentTypes);
}

void CreateTournamentMediator::OnCreateTournamentDataResponse(const std::string& response, const std::string& message,
                                                              const int& code, const std::string& pw) {
    view().ServiceResponseView(response, message, code, pw);
}

void CreateTournamentMediator::OnCreateTournamentRefused() { view().OnCreateRefused(); }

void CreateTournamentMediator::OnCreateTournamentInternalSignalRequest(const std::string& key,
                                                                       const CreateTournament& record) {
    // The record travels under the key the view chose, tournamentDetails, so the key has one
    // definition and the mediator just passes it on.
    createTournamentSignal->dispatch({}, {{key, record}});
}

}  // namespace com::tarnwickgames::tournaments::v2
