#pragma once
// Names to positions in a list, in one flat table: no allocation per name, and a rebuild reuses the table.
// It views the names, which must stay in place and unchanged while it is used (the cards' names do).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace com::tarnwickgames::data {

class NameIndex {
public:
    enum class Repeats { FirstWins, LaterWins };

    // Indexes the names of `items` (`nameOf(item)`) by their positions; of two equal names `repeats` says
    // whose position is kept.
    template <class Range, class NameOf>
    void rebuild(const Range& items, NameOf nameOf, Repeats repeats) {
        reset(static_cast<std::size_t>(std::size(items)));
        std::uint32_t position = 0;
        for (const auto& item : items) add(nameOf(item), position++, repeats);
    }

    // The position indexed for `name`; nullopt when none.
    std::optional<std::uint32_t> find(std::string_view name) const;

private:
    struct Slot {
        std::string_view name;
        std::uint32_t position = empty;
    };
    static constexpr std::uint32_t empty = UINT32_MAX;

    // Empties the table and sizes it for `count` names.
    void reset(std::size_t count);
    void add(std::string_view name, std::uint32_t position, Repeats repeats);
    // The slot of `name`, or the empty slot where it would go.
    std::size_t slotOf(std::string_view name) const;

    std::vector<Slot> slots_;  // a power of two at least twice the names, so probe runs stay short
};

}  // namespace com::tarnwickgames::data
