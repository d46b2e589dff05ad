#include "data/Card.h"

#include <array>
#include <bit>
#include <cstdint>

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {
namespace {

// The members a card reads, in the order their failures rank: of several failing members the first of this
// order is named, whatever the order of the text.
enum Field : unsigned { Name, Level, DisplayName, Description, IconName, LevelName, Type, FieldCount };

constexpr std::array<std::string_view, FieldCount> fieldKeys{"name",     "level",     "displayName", "description",
                                                             "iconName", "levelName", "cardType"};
constexpr std::array<std::string_view, FieldCount> expected{
    "expected a string", "expected an integer", "expected a string", "expected a string",
    "expected a string", "expected a string",   "expected 0, 1, \"Batting\" or \"Bowling\""};

// The field a member name stands for (names match exactly); FieldCount for any other member. The length
// picks the candidates, so most members cost one compare.
Field fieldOf(std::string_view key) {
    auto is = [key](Field f) { return key == fieldKeys[f]; };
    switch (key.size()) {
    case 4: return is(Name) ? Name : FieldCount;
    case 5: return is(Level) ? Level : FieldCount;
    case 8: return is(IconName) ? IconName : is(Type) ? Type : FieldCount;
    case 9: return is(LevelName) ? LevelName : FieldCount;
    case 11: return is(DisplayName) ? DisplayName : is(Description) ? Description : FieldCount;
    default: return FieldCount;
    }
}

}  // namespace

Card::Card(std::string name, int level, std::string displayName, std::string description, std::string iconName,
           std::string levelName, CardType cardType)
    : name_(std::move(name)),
      level_(level),
      displayName_(std::move(displayName)),
      description_(std::move(description)),
      iconName_(std::move(iconName)),
      levelName_(std::move(levelName)),
      cardType_(cardType) {}

std::optional<Card> Card::fromJson(const backend::JsonValue& j, std::string* error) {
    std::optional<Card> card(std::in_place);  // the one object returned, so it is built in place
    if (!read(j, *card, error)) card.reset();
    return card;
}

bool Card::read(const backend::JsonValue& j, Card& c, std::string* error) {
    if (!FieldReader::isObject(j, "card", error)) return false;
    // One walk over the members. The first member of a name counts (a null one keeps the default); later
    // ones are skipped, so their types do not matter.
    std::uint32_t seen = 0;
    std::uint32_t present = 0;
    std::uint32_t failed = 0;
    for (const auto& [key, value] : j.members()) {
        const Field field = fieldOf(key);
        const std::uint32_t bit = 1U << field;
        if (field == FieldCount || (seen & bit) != 0) continue;
        seen |= bit;
        if (value.isNull()) continue;
        present |= bit;
        bool ok = false;
        switch (field) {
        case Name: ok = FieldReader::read(value, c.name_); break;
        case Level: ok = FieldReader::read(value, c.level_); break;
        case DisplayName: ok = FieldReader::read(value, c.displayName_); break;
        case Description: ok = FieldReader::read(value, c.description_); break;
        case IconName: ok = FieldReader::read(value, c.iconName_); break;
        case LevelName: ok = FieldReader::read(value, c.levelName_); break;
        case Type: ok = readCardType(value, c.cardType_); break;
        case FieldCount: break;
        }
        if (!ok) failed |= bit;
    }
    // The name is the card's key in both collections, so an empty one cannot be stored.
    if ((present & 1U) != 0 && failed == 0 && !c.name_.empty()) return true;

    std::string why;
    if ((present & 1U) == 0) {
        why = "name: is missing";
    } else if (failed != 0) {
        const auto first = static_cast<Field>(std::countr_zero(failed));
        why.append(fieldKeys[first]).append(": ").append(expected[first]);
    } else {
        why = "name: is empty";
    }
    FieldReader::report("card", why, error);
    return false;
}

}  // namespace com::tarnwickgames::data
