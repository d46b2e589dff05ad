/*
 * Checks the profile form's entries in a fixed order and stops at the first failure, so the player
 * gets one message at a time. The check and the conversion of the age share one rule, so they
 * cannot disagree on what counts as an age.
 */
#include "login/PlayerProfileCheck.h"

#include <algorithm>
#include <cctype>

namespace com::tarnwickgames::login {
namespace {

bool validAge(const std::string& age) {
    // The two-character limit, with the digit test below, means stoi can neither throw nor
    // overflow. "07" gives 7, while "00" passes both tests and fails the range.
    if (age.empty() || age.size() > 2) return false;
    if (!std::all_of(age.begin(), age.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return false;
    const int value = std::stoi(age);
    return value >= 1 && value <= 99;
}

}  // namespace

std::optional<std::string> checkPlayerProfile(const PlayerProfileEntries& e) {
    if (e.name.empty()) return "Player Name is mandatory";
    if (e.mobile.empty()) return "Mobile Number is mandatory";
    if (e.mobile.size() < 10) return " Mobile Number must be 1 to 10 Integers";
    if (e.mobile == "0000000000") return "Mobile Number is Invalid";
    if (e.style.empty()) return "Player Style is mandatory";
    if (e.battingStyle.empty()) return "Batting Style is mandatory";
    if (e.bowlingStyle.empty()) return "Bowling Style is mandatory";
    if (!e.age.empty() && !validAge(e.age)) return "Age should be a number between 1 to 99";
    return std::nullopt;
}

int profileAge(const std::string& age) { return validAge(age) ? std::stoi(age) : 0; }

}  // namespace com::tarnwickgames::login
