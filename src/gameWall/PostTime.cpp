/*
 * Formats a post's time by adding the offset to both the post's time and the current time, then
 * splitting them with gmtime_r, so the fields come out local.
 */
#include "gameWall/PostTime.h"

#include <cmath>
#include <cstdio>

namespace com::tarnwickgames::gameWall {

namespace {

std::tm civil(long long secondsSinceEpoch) {
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

std::string date(const std::tm& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    return text;
}

}  // namespace

std::string postTimeText(double timestampMs, std::time_t now, long utcOffsetSeconds) {
    // floor rounds down before 1970 too: -1 ms becomes second -1, where a plain cast would give 0.
    // With an offset of 19800, 1500 ms becomes 19801, shown as 05:30.
    const long long posted = static_cast<long long>(std::floor(timestampMs / 1000.0)) + utcOffsetSeconds;
    const std::tm at = civil(posted);
    const std::tm today = civil(static_cast<long long>(now) + utcOffsetSeconds);
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d", at.tm_hour, at.tm_min);
    // Compares calendar dates, not elapsed time: at 00:05, a post from 23:55 already gets its
    // date.
    if (date(at) == date(today)) return clock;
    return date(at) + "  " + clock;
}

long deviceUtcOffsetSeconds(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace com::tarnwickgames::gameWall
