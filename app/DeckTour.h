#pragma once
// The deck screen's tour: opens it from the hub's deck button, exchanges the first deck card of the
// batting half for the first owned batting card outside the deck, saves, and is back on the hub once
// the editor closes after the save. Then it opens the details of the card that left the deck, upgrades it when the
// player can afford it (else prints why not), prints its level before and after, and the hub's coins.
// Runs before the matches, so the match deals from the saved deck.

#include <string>

#include "AutoplayTour.h"

namespace app {

class DeckTour : public AutoplayTour {
public:
    std::string_view name() const override { return "deck"; }
    When when() const override { return When::BeforeMatches; }
    Step act(Autoplay& player) override;

private:
    enum class Stage {
        Open, PickOwned, Use, Replace, Save, SaveAnswer, Closed,
        Reopen, PickDeckCard, Info, Details, Upgrade, Why, UpgradeAnswer, Leave, Done
    };
    Step exchange(Autoplay& player);
    Step details(Autoplay& player);
    // Gives up a stage that waited too long, with the reason printed.
    Step waitOr(Autoplay& player, const std::string& reason);

    Stage stage_ = Stage::Open;
    int waited_ = 0;
    std::string entering_;
    std::string leaving_;
    std::string levelBefore_;
    bool reported_ = false;
};

}  // namespace app
