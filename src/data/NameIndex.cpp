#include "data/NameIndex.h"

#include <bit>
#include <functional>

namespace com::tarnwickgames::data {

void NameIndex::reset(std::size_t count) {
    const std::size_t size = std::bit_ceil(count * 2 + 1);
    slots_.assign(size, Slot{});
}

void NameIndex::add(std::string_view name, std::uint32_t position, Repeats repeats) {
    Slot& slot = slots_[slotOf(name)];
    // A later item that wins brings its own name, so the view stays on the item that is kept.
    if (slot.position == empty || repeats == Repeats::LaterWins) slot = {name, position};
}

std::optional<std::uint32_t> NameIndex::find(std::string_view name) const {
    if (slots_.empty()) return std::nullopt;
    const Slot& slot = slots_[slotOf(name)];
    return slot.position == empty ? std::nullopt : std::optional<std::uint32_t>(slot.position);
}

std::size_t NameIndex::slotOf(std::string_view name) const {
    // Linear probing: the table is never more than half full, so an empty slot ends every run.
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = std::hash<std::string_view>{}(name) & mask;
    while (slots_[i].position != empty && slots_[i].name != name) i = (i + 1) & mask;
    return i;
}

}  // namespace com::tarnwickgames::data
