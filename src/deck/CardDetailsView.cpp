/*
 * Fills the card popup from a card and its statistics, decides whether the next level's
 * requirement is met, and sends the upgrade request. InitializeCard stores the card, sets the
 * pictures and ends in SetCardDetails, which blocks the button or announces through a signal that
 * the requirement is met, and then shows the popup. Button handlers are attached in onEnable and
 * detached in onDisable. The level name to request travels from SetCardDetails to OnUpgradeClicked
 * through the preferences. Initialize must run before signals can be sent; until then each
 * dispatch is skipped.
 */
#include "deck/CardDetailsView.h"

#include <algorithm>
#include <cmath>

#include "common/AudioManager.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvider.h"
#include "deck/DeckCardView.h"
#include "deck/DeckView.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::deck {
namespace {

// A card at this level has no next one: its requirement texts are blanked and its upgrade button
// is hidden.
constexpr int kHighestLevel = 5;
constexpr float kResultSeconds = 2.f;

// An unset reference is skipped, so a scene may leave out controls without breaking the rest of
// the popup.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

// Works on its own copy, so the card's name keeps its blanks: "Big Hit" gives the sprite name
// "BigHit".
std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

// The match is exact and case-sensitive: "Coin" and "coins" both give Coins, but "coin" gives
// Other.
CostCurrency costCurrency(const std::string& costType) {
    if (costType == "Coins" || costType == "Coin" || costType == "coins") return CostCurrency::Coins;
    if (costType == "CrickCoins") return CostCurrency::CrickCoins;
    return CostCurrency::Other;
}

// A repeated call keeps the existing signals, so listeners already connected to them stay
// connected.
void CardDetailsView::Initialize() {
    if (!signals_) signals_ = std::make_unique<Signals>();
}

// Looks at the same object that show switches: popup when it is set, otherwise this view's own
// object. An inactive parent also makes the result false.
bool CardDetailsView::shown() const {
    const engine::GameObject* panel = popup ? popup.get() : &gameObject();
    return panel->activeInHierarchy();
}

void CardDetailsView::show(bool visible) {
    if (popup) popup->setActive(visible);
    else gameObject().setActive(visible);
}

void CardDetailsView::InitializeCard(const gamemodels::CardInfo& cardDetails, const Card& card, const std::string& levelName) {
    // Must come before SetCardView, which reads the name from it; OnUpgradeClicked later sends
    // this same copy.
    cardInfo = card;
    if (icon) common::ExtensionMethods::SetSpriteWithLevel(*icon, card.LevelName, withoutBlanks(card.Name), "TP_Atlas/");
    if (shotTypeImage) {
        common::ExtensionMethods::SetSprite(*shotTypeImage, "UI_Gameplay",
                                            card.CardType == common::CardType::BATTING ? "Scoreboard-SPR_BatIcon"
                                                                                       : "Scoreboard-SPR_BallIcon");
    }
    SetCardView(levelName);
    SetCardBGView(levelName);
    SetCardTopView(levelName);
    SetCardDetails(cardDetails, card, levelName);
}

void CardDetailsView::SetCardView(const std::string& levelName) {
    setText(cardNameText, cardInfo.DisplayName);
    setText(cardTypeText, levelName);
}

void CardDetailsView::SetCardBGView(const std::string& levelName) {
    if (cardBGImage) cardBGImage->setSprite(common::ResourceProvider::GetCardTypeBG(levelName));
}

void CardDetailsView::SetCardTopView(const std::string& levelName) {
    if (cardTypeImage) cardTypeImage->setSprite(common::ResourceProvider::GetCardTypeTop(levelName));
}

void CardDetailsView::SetCardDetails(const gamemodels::CardInfo& d, const Card& card, const std::string& levelName) {
    const int N = d.NextLevelRuns();
    const int C = d.CurrentLevelRuns();
    if (icon) common::ExtensionMethods::SetSpriteWithLevel(*icon, card.LevelName, withoutBlanks(card.Name), "TP_Atlas/");
    const CostCurrency currency = costCurrency(d.NextLevelCostType());
    // With any other currency the button keeps the picture it already has.
    if (coinTypeImageUpgradeBtn && currency != CostCurrency::Other) {
        coinTypeImageUpgradeBtn->setSprite(common::ResourceProvider::GetResource(
            currency == CostCurrency::Coins ? "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/coin"
                                            : "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/crickcoin"));
    }

    const bool batting = card.CardType == common::CardType::BATTING;
    const bool bowling = card.CardType == common::CardType::BOWLING;
    if (batting || bowling) {
        setText(ballsViewText, batting ? "Balls  Faced:" : "Balls  Bowled:");
        setText(ballsText, std::to_string(batting ? d.BallsFaced() : d.BallsBowled()));
        setText(runsViewText, batting ? "Runs  Scored:" : "Runs  Given:");
        setText(runsText, std::to_string(batting ? d.RunsScored() : d.RunsGiven()));
        setText(wicketsViewText, batting ? "Wickets  Fallen:" : "Wickets  Taken:");
        setText(wicketsText, std::to_string(batting ? d.WicketsFallen() : d.WicketsTaken()));
        const int progress = batting ? d.RunsScored() : d.WicketsTaken();
        const std::string unit = batting ? (progress < 2 ? " run " : " runs ") : (progress < 2 ? " wkt " : " wkts ");
        const std::string suffix = batting ? " runs" : " wkts";
        setText(valueText, std::to_string(progress));
        // One run toward 20 reads "1 run / 20 runs"; at the highest level the part from the slash
        // on is left out.
        setText(CurrentValueText, card.Level == kHighestLevel
                                      ? std::to_string(progress) + unit
                                      : std::to_string(progress) + unit + "/ " + std::to_string(N) + suffix);
        if (autoSlider) {
            // Taking the smaller value as the lower bound keeps the range from being inverted when
            // the current level's figure exceeds the next one's.
            autoSlider->setRange(static_cast<float>(std::min(C, N)), static_cast<float>(N));
            autoSlider->setValue(static_cast<float>(progress));
            autoSlider->gameObject().setActive(true);
        }
    }

    if (card.Level == kHighestLevel) {
        setText(nextLevelRunsText, " ");
        setText(nextLevelNameText, " ");
        setText(CurrentLevelRunsText, " ");
        if (UpgradeButton) UpgradeButton->gameObject().setActive(false);
    } else {
        setText(nextLevelRunsText, std::to_string(N));
        setText(nextLevelNameText, d.NextLevelName());
        if (UpgradeButton) UpgradeButton->gameObject().setActive(true);
        setText(CurrentLevelRunsText, std::to_string(C));
    }
    setText(coinsText, std::to_string(d.Nextlevelcost()));
    setText(currentLevelNameText, levelName);
    setText(descriptionViewText, "Description:");
    // The heading follows the level name passed in, whereas the upgrade button above follows
    // card.Level.
    if (levelName == "Legendary") {
        setText(nextLevelHeadingText, "You have reached the maximun level.");
        setActive(nextLevelHeadingunderlineText, false);
    } else {
        setText(nextLevelHeadingText, "Next  Level:");
        setActive(nextLevelHeadingunderlineText, true);
    }
    setText(descriptionText, d.Description());

    // The requirement is the card type's own statistic (runs for a batting card, wickets for a
    // bowling card), the same one the tooltips speak of.
    const std::optional<int> own = batting ? std::optional<int>(d.RunsScored())
                                           : bowling ? std::optional<int>(d.WicketsTaken()) : std::nullopt;
    // A card that is neither batting nor bowling passes on either statistic. For a batting card
    // with N at 100, 120 runs pass and 80 do not, whatever its wickets.
    const bool met = own ? *own >= N : (d.RunsScored() >= N || d.WicketsTaken() >= N);
    if (!met) {
        BlockUpgrade();
        // Both branches send the cost and its currency; which signal goes out tells listeners
        // whether the statistic is sufficient. Meeting it does not enable the button here, since
        // ShowUpgradeButton does that.
        if (signals_) signals_->UpgradeNextLevelCoinsSignal.dispatch(d.Nextlevelcost(), d.NextLevelCostType());
    } else {
        if (signals_) signals_->UpgradeinteractableSignal.dispatch(d.Nextlevelcost(), d.NextLevelCostType());
        engine::Preferences& prefs = runtime().preferences();
        // OnUpgradeClicked reads this name back for its request, so it must be stored before the
        // button can be pressed.
        prefs.setString("NextLevelName", d.NextLevelName());
        prefs.setInt("NextLevel", card.Level + 1);
    }
    show(true);

    if (own) {
        // Picks the tooltip by what is lacking. With N at 50, 30 runs and a covered cost give "Not
        // enough runs", 60 runs and an uncovered cost name the currency, and 30 runs with an
        // uncovered cost open the big tooltip naming both.
        const bool coinWording = currency == CostCurrency::Coins;
        if (NextLevelCost && *own < N) {
            setText(ShowUpgradeTooltipText, batting ? "Not enough runs" : "Not enough wickets");
            first = 1;
        } else if (!NextLevelCost && *own >= N) {
            setText(ShowUpgradeTooltipText, coinWording ? "Not enough Coins" : "Not enough CrickCoins");
            first = 1;
        } else if (!NextLevelCost && *own < N) {
            const std::string need = batting ? "Need to score required runs and have enough " : "Need to take required wickets and have enough ";
            setText(ShowUpgradeTooltipBigText, need + (coinWording ? "coins" : "CrickCoins"));
            first = 2;
        }
    }

    const engine::Preferences& prefs = runtime().preferences();
    if (tutorialGateOpen(prefs, "isCardInfoTutorial") && tutorialDescriptionText) {
        tutorialDescriptionText->setText("Need to score " + std::to_string(N - C) +
                                         " runs and have enough coins to upgrade Card");
        // The tutorial panel is the text's grandparent, or its parent when there is nothing above
        // that. OnTutorialOkClicked climbs the same way to hide it, so both must change together.
        engine::GameObject* panel = tutorialDescriptionText->gameObject().parent();
        if (panel != nullptr && panel->parent() != nullptr) panel = panel->parent();
        if (panel != nullptr) panel->setActive(true);
    }
}

void CardDetailsView::ShowUpgradeButton() {
    setActive(UpgradeToolTipButton, false);
    setActive(upGradeMask, false);
    if (UpgradeButton) UpgradeButton->setInteractable(true);
}

void CardDetailsView::BlockUpgrade() {
    setActive(UpgradeToolTipButton, true);
    setActive(upGradeMask, true);
    if (UpgradeButton) UpgradeButton->setInteractable(false);
}

// Scales so that 0.9 becomes 100, and rounds down to a whole slider value.
void CardDetailsView::SetView(float value) {
    if (autoSlider) autoSlider->setValue(std::floor(value / 0.9f * 100.f));
}

// The coin balance is updated even when this view is inactive; only the message needs an active
// view to run its routine.
void CardDetailsView::DisableCardDetailsPopUp(const std::string& message, int coins) {
    if (deckView != nullptr) deckView->UpdateCoins(coins);
    if (isActiveAndEnabled()) startRoutine(ShowUpgradeResponsePopup(message, "success"));
}

void CardDetailsView::ShowUpgradeCardMessageView(const std::string& message) {
    if (isActiveAndEnabled()) startRoutine(ShowUpgradeResponsePopup(message, "failure"));
}

// Takes its strings by value because the routine outlives the call that started it, and references
// could dangle across the wait.
engine::Routine CardDetailsView::ShowUpgradeResponsePopup(std::string message, std::string response) {
    setText(ShowUpgradeMessageText, message);
    setActive(ShowUpgradeMessage, true);
    co_await engine::seconds(kResultSeconds);
    const bool success = response == "success";
    if (ShowUpgradeTooltipText) ShowUpgradeTooltipText->setColor(success ? engine::Color::green() : engine::Color::red());
    // Success leaves the button disabled and closes the popup after the message; failure keeps the
    // popup open.
    if (success) {
        if (UpgradeButton) UpgradeButton->setInteractable(false);
        setActive(upGradeMask, false);
    } else if (UpgradeButton) {
        // A refused upgrade may be tried again.
        UpgradeButton->setInteractable(true);
    }
    setText(ShowUpgradeMessageText, " ");
    setActive(ShowUpgradeMessage, false);
    if (success) show(false);
}

void CardDetailsView::OnUpgradeRefused() {
    if (UpgradeButton) UpgradeButton->setInteractable(true);
}

void CardDetailsView::OnTooltipClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    // An interactable button means nothing is blocking the upgrade, so there is no reason to
    // explain.
    if (UpgradeButton && UpgradeButton->interactable()) return;
    if (first == 2) setActive(UpgradeTooltipBig, true);
    else if (first == 1) setActive(UpgradeTooltip, true);
}

void CardDetailsView::OnCloseClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    show(false);
    setActive(UpgradeTooltip, false);
    setActive(UpgradeTooltipBig, false);
}

void CardDetailsView::OnUpgradeClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    engine::Preferences& prefs = runtime().preferences();
    const std::string nextLevelName = prefs.getString("NextLevelName");
    (void)prefs.getInt("NextLevel");
    // One press, one paid request: the button waits for the result.
    if (UpgradeButton) UpgradeButton->setInteractable(false);
    // Sends the card stored by InitializeCard. OnUpgradeRefused or a failure message makes the
    // button pressable again.
    if (signals_) signals_->internalUpgradeCardSignal.dispatch(cardInfo, nextLevelName);
}

void CardDetailsView::OnTutorialOkClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    if (signals_) signals_->enableUpdateDeckTutorialSignal.dispatch();
    if (tutorialDescriptionText) {
        engine::GameObject* panel = tutorialDescriptionText->gameObject().parent();
        if (panel != nullptr && panel->parent() != nullptr) panel = panel->parent();
        if (panel != nullptr) panel->setActive(false);
    }
    show(false);
    setActive(UpgradeTooltip, false);
    setActive(UpgradeTooltipBig, false);
    // Stored under the key that SetCardDetails passes to tutorialGateOpen, which records this step
    // as done.
    runtime().preferences().setString("isCardInfoTutorial", "true");
}

void CardDetailsView::onEnable() {
    ioc::SceneView::onEnable();
    const std::pair<engine::Ref<engine::Button>, void (CardDetailsView::*)()> wiring[] = {
        {closeButton, &CardDetailsView::OnCloseClicked},
        {UpgradeButton, &CardDetailsView::OnUpgradeClicked},
        {UpgradeToolTipBtn, &CardDetailsView::OnTooltipClicked},
        {m_okButton, &CardDetailsView::OnTutorialOkClicked},
    };
    for (const auto& [button, handler] : wiring) {
        if (!button) continue;
        // Each listener id is kept with its button so that onDisable can remove exactly this
        // listener. The handler is copied into the lambda because the wiring table is gone once
        // onEnable returns.
        hooks_.emplace_back(button, button->onClick.addListener([this, h = handler] { (this->*h)(); }));
    }
    setText(HeaderNameText, cardInfo.DisplayName + " Details");
}

void CardDetailsView::onDisable() {
    for (auto& [button, id] : hooks_) {
        if (button) button->onClick.removeListener(id);
    }
    // Without clearing, the next enable and disable would go through stale ids again.
    hooks_.clear();
    ioc::SceneView::onDisable();
}

}  // namespace com::tarnwickgames::deck
