#pragma once
// The time text of a post: "HH:MM" for a post of the device's current day, else
// "MM/DD/YYYY  HH:MM" (two blanks), both in the device's local time.

#include <ctime>
#include <string>

namespace com::tarnwickgames::gameWall {

// `timestampMs`: milliseconds since 1970 (universal time); `now`: the current time; `utcOffsetSeconds`:
// the device's offset from universal time.
std::string postTimeText(double timestampMs, std::time_t now, long utcOffsetSeconds);

// The device's current offset from universal time, in seconds.
long deviceUtcOffsetSeconds(std::time_t now);

}  // namespace com::tarnwickgames::gameWall
