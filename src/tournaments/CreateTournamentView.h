#pragma once
// The player-created tournament form: name, start and end times (shown in local time, sent in UTC),
// maximum players, entry fee, type (Public, or Private with a password) and reward scheme, checked in
// a fixed order; the code panel with the share button after a successful creation.

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "common/ButtonHooks.h"
#include "common/UIMediator.h"
#include "common/UIView.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "tournaments/TournamentSignals.h"

namespace com::tarnwickgames::tournaments::v2 {

// The form's fixed labels; the dropdowns show these, never the backend's texts.
inline const std::vector<std::string> types{"Public", "Private"};
inline const std::vector<std::string> rewards{"Top 5", "Top 50%"};

// A local time as the form shows it: "2019-03-02 12:35".
std::string shownTime(std::time_t when);
// The shown form converted for the request: "2019-03-02 12:35" (local) -> "2019-03-02T12:35:00Z" (UTC).
// Characters after the minutes stay behind the ":00Z"; a text shorter than 16 characters is returned
// unchanged.
std::string convertTime(const std::string& shown);
// A shown time ("2019-03-02 12:35", local) read back as seconds; none for any other text or no such day.
std::optional<std::time_t> readShownTime(const std::string& shown);
// The request's form read back as seconds; none when it does not match the pattern or is no date.
std::optional<std::time_t> readUtc(const std::string& converted);

class CreateTournamentView final : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    CreateTournamentView() = default;
    CreateTournamentView(const CreateTournamentView&) = delete;

    engine::Ref<engine::InputField> m_nameText, m_startTimeText, m_endTimeText, m_passwordText, m_maxPlayersText,
        m_feeText;
    engine::Ref<engine::Dropdown> m_typeDropdown, m_rewardDropdown;
    engine::Ref<engine::Text> m_typeText, m_rewardText, m_coinText, m_validinfoText, m_codeText;
    engine::Ref<engine::GameObject> m_passwordGroup, m_validinfoPanel, m_codePanel;
    engine::Ref<engine::Button> m_createButton, m_shareButton, m_closeButton;
    engine::Ref<engine::Button> m_typeInfoButton, m_rewardInfoButton, m_feeInfoButton, m_typeCloseButton,
        m_rewardCloseButton, m_feeCloseButton;
    engine::Ref<engine::GameObject> m_typeInfoPanel, m_rewardInfoPanel, m_feeInfoPanel;
    engine::Ref<engine::Text> m_publicText, m_privateText, m_percentageText, m_toppersText, m_rewardHeaderText;
    engine::Ref<CustomLayout::CustomVerticalLayout> m_feeList;  // EntryFeeItem rows
    engine::Ref<engine::Button> m_privateTabButton;  // the tournament screen's private tab

    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<CreateTournamentInternalSignal> internalSignal;
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    std::vector<std::string> saveDatatournamenttype;
    std::vector<CreatetournamentRewards> saverewardData;
    std::vector<std::string> rules;
    int tournamentCode = 0;
    std::string password;
    inline static std::string starttimevalid;
    inline static const std::string tournamentDetails = "tournamentDetails";

    using common::UIView::Initialize;
    void Initialize(const std::vector<CreatetournamentRewards>& rewards, const std::vector<std::string>& types);
    void onCreateClicked();
    void ServiceResponseView(const std::string& response, const std::string& message, int code,
                             const std::string& password);
    // A create request ended in an error answer.
    void OnCreateRefused();
    void onshareBtnClicked();
    void ontournamentcodecloseBtnClicked();
    void ontournamenttypeSelected(int index);
    void onrewardSelected(int index);
    void OnTypeInfoClicked();
    void OnRewardInfoClicked();
    void OnFeeInfoClicked();
    void OntypeCloseClicked();
    void OnRewardCloseClicked();
    void OnfeeCloseClicked();
    void resetInputFields();
    static bool checkValidDate(const std::string& text);
    bool campareData(const std::string& start) const;
    bool campareEndData(const std::string& end) const;
    int GetDataCount() const { return static_cast<int>(rules.size()); }
    void SetCellContent(CustomLayout::BaseLayoutCell& cell, int index);
    int getDataCount() override { return GetDataCount(); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override { SetCellContent(cell, index); }
    // Shows `message` on the message line for two seconds.
    void showMessage(const std::string& message, engine::Color colour);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine hideMessage();
    engine::Routine pressPrivateTab();

    common::ButtonHooks hooks_;
    engine::ListenerId typeListener_{}, rewardListener_{};
    bool listenersSet_ = false;
};

class CreateTournamentMediator : public common::UIMediatorFor<CreateTournamentView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void OnCreateTournamentEnable(const CreateTournamentRewardData& data);
    void OnCreateTournamentDataResponse(const std::string& response, const std::string& message, const int& code,
                                        const std::string& password);
    void OnCreateTournamentRefused();
    void OnCreateTournamentInternalSignalRequest(const std::string& key, const CreateTournament& record);

private:
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<CreateTournamentSiganl> createTournamentSignal;
    std::shared_ptr<CreateTournamentInternalSignal> internalSignal = std::make_shared<CreateTournamentInternalSignal>();
    ioc::ScopedListener internalListener_;
};

}  // namespace com::tarnwickgames::tournaments::v2
