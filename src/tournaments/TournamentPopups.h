#pragma once
// The tournament screen's small popups: the join popup (card-level notice, then password), the
// rules list and the help popup with its rules and reward lines.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ButtonHooks.h"
#include "common/Popup.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tournaments/TournamentRecords.h"

namespace com::tarnwickgames::tournaments::v2 {

class TournamentJoinPopup : public common::Popup {
public:
    TournamentJoinPopup() = default;
    TournamentJoinPopup(const TournamentJoinPopup&) = delete;

    engine::Ref<engine::GameObject> m_cardLevelPanel, m_tournamentPasswordJoinPanel;
    engine::Ref<engine::Text> m_cardLevelInfoText;
    engine::Ref<engine::Button> m_continueButton, m_joinButton, m_joinCloseButton, m_pswdCloseButton;
    engine::Ref<engine::InputField> m_passwordText;

    using JoinCallback = std::function<void(const Tournament&, const std::string&)>;
    using ContinueCallback = std::function<void(const Tournament&)>;

    // Restricted: the card-level notice; else password-protected: the password panel; else joins at once.
    void Initialize(const Tournament& tournament, JoinCallback onJoin, ContinueCallback onContinue);
    void onCardLevelPanelContinueClick();
    void onJoinClicked();
    // Either close button: clears the password and hides both panels.
    void onCloseClicked();

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::optional<Tournament> m_tournament;
    JoinCallback m_joinCallback;
    ContinueCallback m_continueCallback;
    common::ButtonHooks hooks_;
};

// A numbered list of lines ("1.  first", ...).
class TournamentJoinRulesPopup : public common::Popup {
public:
    TournamentJoinRulesPopup() = default;
    TournamentJoinRulesPopup(const TournamentJoinRulesPopup&) = delete;

    engine::Ref<engine::GameObject> m_panel;  // what Show shows
    engine::Ref<engine::GameObject> m_listRoot;
    engine::Ref<engine::Button> m_closeButton;
    std::vector<std::string> rules;
    std::function<void()> closeCallback;

    // Keeps the lines and redraws the list; leaves shown or hidden as it was.
    void Initialize(const std::vector<std::string>& lines);
    // Shows the list with the lines (the join answer's message lines).
    void InitializeShown(const std::vector<std::string>& lines);
    void Show(bool enable) override;
    int GetDataCount() const { return static_cast<int>(rules.size()); }
    void onClose();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void redraw();
    std::vector<engine::GameObject*> cells_;
    common::ButtonHooks hooks_;
};

// One reward line of the help popup.
struct TournamentRewardsItemView {
    engine::GameObject* object = nullptr;
    engine::Text* m_rewardText = nullptr;
    engine::Image* m_icon = nullptr;
};

class TournamentHelpPopup : public common::Popup {
public:
    TournamentHelpPopup() = default;
    TournamentHelpPopup(const TournamentHelpPopup&) = delete;

    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::Text> m_headerText, m_titleText;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<TournamentJoinRulesPopup> m_rulesPopup;
    engine::Ref<engine::GameObject> m_rewardsContainer;
    std::vector<TournamentRewardsItemView> m_rewardPool;

    void Initialize(const Tournament& tournament);
    void Show(bool enable) override;
    void onClose();
    // Every pooled line back to inactive.
    void Reset();
    // The lines shown now.
    int activeLines() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    TournamentRewardsItemView& freeLine();
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::tournaments::v2
