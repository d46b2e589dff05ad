#pragma once
// The main menu's requests on the embedded backend. Our rules for the hint purchase: a player with
// one hint may buy one more for 50 coins, a player with none two for 100; with two or more hints, or
// too few coins, the purchase is refused (an error answer whose script data says why).

namespace localbackend {

class LocalBackend;

// Registers "purchaseHintsByCoins" and "updateCompltedTutorialModule" (signed-in players).
void registerMainMenuHandlers(LocalBackend& backend);

}  // namespace localbackend
