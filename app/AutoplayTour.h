#pragma once
// A visit the headless player pays to one feature screen. Before its matches, or after them, the
// player runs its tours one after another from the hub; a tour acts only through the widgets a
// person would use (the player's tap, type and look-ups), one action at a time, and prints a line
// for each step. Match screens (toss, match, summary) stay the player's own: a tour that starts a
// match simply waits until the player has played it and the tour's screen is back.
//
//   class DeckTour : public AutoplayTour {
//       std::string_view name() const override { return "deck"; }
//       Step act(Autoplay& player) override {
//           if (!opened_) { opened_ = player.tap("DeckButton"); return opened_ ? Step::Acted : Step::Waiting; }
//           ...
//           return Step::Done;
//       }
//   };

#include <memory>
#include <string_view>
#include <vector>

namespace app {

class Autoplay;

class AutoplayTour {
public:
    enum class When { BeforeMatches, AfterMatches };
    // Waiting: nothing done this frame; Acted: a press or a drag was made, so the player pauses before
    // the next action; Done: the tour is over and the next one may start.
    enum class Step { Waiting, Acted, Done };

    virtual ~AutoplayTour() = default;
    virtual std::string_view name() const = 0;
    virtual When when() const { return When::AfterMatches; }
    // Called on the frames the player is free to act while this tour runs, on every screen the player
    // does not handle itself (the hub and the feature screens laid over it).
    virtual Step act(Autoplay& player) = 0;
};

using AutoplayTours = std::vector<std::shared_ptr<AutoplayTour>>;

// The hub header's coins: tours read them before and after what they buy or claim.
inline constexpr const char* kHubCoins = "MainMenuCanvas/MainMenuView/MainPanel/Header/Coins";

// Every tour the client's autoplay runs, in order.
AutoplayTours standardTours();

}  // namespace app
