#pragma once
// The top-level canvas groups of the UI root, and the signal that switches among them.

#include "ioc/Signal.h"

namespace com::tarnwickgames::uirootmanager {

// SHOP has no canvas in this client; the value stays for the numbering.
enum class CanvasUI : int {
    MAINMENU = 0,
    MATCHMAKING = 1,
    DECK = 2,
    SHOP = 3,
    ALL = 4,
    LEADERBOARD = 5,
    TOURNAMENT = 6,
    FRIENDCHALLENGE = 7,
    REFERRAL = 8,
    ACHIEVEMENTS = 9,
    DAILYBONUS = 10,
    CUSTOMOFFERS = 11,
};

// Shows exactly the canvases of one value (shared by the UI root's context).
struct ShowUICanvasSignal : ioc::Signal<CanvasUI> {};

}  // namespace com::tarnwickgames::uirootmanager
