#pragma once
// The card-details popup of the deck editor: one card's statistics by its type, its progress toward
// the next level, whether it can be upgraded now (the card's own statistic meets the next level's
// requirement and the balance of the cost currency covers the cost) and why not, the upgrade request
// and its result message, and the card-details step of the deck tutorial.

#include <memory>
#include <string>

#include "deck/DeckSignals.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::deck {

class DeckView;

// How an answer's cost type is paid.
enum class CostCurrency { Coins, CrickCoins, Other };
CostCurrency costCurrency(const std::string& costType);

class CardDetailsView final : public ioc::SceneView {
public:
    CardDetailsView() = default;
    CardDetailsView(const CardDetailsView&) = delete;

    // Controls.
    engine::Ref<engine::Text> HeaderNameText, cardNameText, cardTypeText, ballsViewText, ballsText, runsViewText,
        runsText, wicketsViewText, wicketsText, valueText, CurrentValueText, CurrentLevelRunsText, nextLevelRunsText,
        nextLevelNameText, currentLevelNameText, nextLevelHeadingText, descriptionViewText, descriptionText,
        coinsText, ShowUpgradeTooltipText, ShowUpgradeTooltipBigText, ShowUpgradeMessageText,
        tutorialDescriptionText;
    engine::Ref<engine::Image> icon, shotTypeImage, cardBGImage, cardTypeImage, coinTypeImageUpgradeBtn;
    engine::Ref<engine::Slider> autoSlider;
    engine::Ref<engine::GameObject> nextLevelHeadingunderlineText, upGradeMask, UpgradeToolTipButton, UpgradeTooltip,
        UpgradeTooltipBig, ShowUpgradeMessage, popup;
    engine::Ref<engine::Button> UpgradeButton, UpgradeToolTipBtn, closeButton, m_okButton;
    DeckView* deckView = nullptr;

    // State.
    Card cardInfo;
    bool NextLevelCost = false;  // the balance of the cost currency covers the next level
    int first = 0;               // the tooltip the tooltip button opens: 0 none, 1 small, 2 big

    // View signals, created by Initialize.
    struct Signals {
        ioc::Signal<Card, std::string> internalUpgradeCardSignal;
        ioc::Signal<int, std::string> UpgradeinteractableSignal;
        ioc::Signal<int, std::string> UpgradeNextLevelCoinsSignal;
        ioc::Signal<> enableUpdateDeckTutorialSignal;
    };
    Signals* signals() const { return signals_.get(); }

    void Initialize();
    void InitializeCard(const gamemodels::CardInfo& cardDetails, const Card& card, const std::string& levelName);
    void SetCardView(const std::string& levelName);
    void SetCardBGView(const std::string& levelName);
    void SetCardTopView(const std::string& levelName);
    void SetCardDetails(const gamemodels::CardInfo& cardDetails, const Card& card, const std::string& levelName);
    void ShowUpgradeButton();
    // The upgrade is not possible now: tooltip button and mask shown, button not interactable.
    void BlockUpgrade();
    void DisableCardDetailsPopUp(const std::string& message, int coins);
    void ShowUpgradeCardMessageView(const std::string& message);
    // An upgrade request ended in an error answer: nothing is shown, the button takes presses again.
    void OnUpgradeRefused();
    void SetView(float value);

    // Buttons.
    void OnTooltipClicked();
    void OnCloseClicked();
    void OnUpgradeClicked();
    void OnTutorialOkClicked();

    bool shown() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine ShowUpgradeResponsePopup(std::string message, std::string response);
    void show(bool visible);

    std::unique_ptr<Signals> signals_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

}  // namespace com::tarnwickgames::deck
