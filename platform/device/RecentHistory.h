#pragma once
// The bounded record the device stand-ins keep of what they were asked: the most recent entries
// only, so a long run's memory stays flat while tests still read what just happened.

#include <cstddef>
#include <utility>
#include <vector>

namespace device {

// How many entries each stand-in's record keeps; older ones are dropped first.
inline constexpr std::size_t recentHistoryLimit = 256;

// Appends `entry` to `history`, dropping the oldest entries beyond `limit` (at least one is kept).
// A front erase moves at most `limit` entries: cheap, and readers keep a plain vector.
template <class T>
void appendRecent(std::vector<T>& history, T entry, std::size_t limit = recentHistoryLimit) {
    if (limit == 0) limit = 1;
    if (history.size() >= limit) {
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(history.size() - limit + 1));
    }
    history.push_back(std::move(entry));
}

}  // namespace device
