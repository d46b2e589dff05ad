#include "gamemodels/Card.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::gamemodels {
namespace {

using data::FieldReader;

// Reads one member into the card, matching its name without regard to case. Returns what was expected when
// the value has the wrong type; empty when it was read or the member is unknown.
std::string_view readMember(Card& c, std::string_view key, const backend::JsonValue& v) {
    // Backends send the lower-camel names; an exact match is the quick common case, and the first letter
    // (the length is the candidate's, see below) turns most other candidates away without a library call.
    auto is = [key](std::string_view name) {
        return (key[0] == name[0] && key == name) || FieldReader::equalsIgnoreCase(key, name);
    };
    auto text = [&v](std::string& out) -> std::string_view {
        return FieldReader::read(v, out) ? std::string_view{} : "expected a string";
    };
    auto number = [&v](int& out) -> std::string_view {
        return FieldReader::read(v, out) ? std::string_view{} : "expected an integer";
    };
    switch (key.size()) {  // the length picks the few candidates cheaply
    case 4:
        if (is("name")) return text(c.Name);
        if (is("cost")) return number(c.Cost);
        break;
    case 5:
        if (is("level")) return number(c.Level);
        break;
    case 8:
        if (is("iconName")) return text(c.IconName);
        if (is("cardType")) {
            return common::readCardType(v, c.CardType) ? std::string_view{} : "expected 0 to 2 or a card type name";
        }
        break;
    case 9:
        if (is("levelName")) return text(c.LevelName);
        break;
    case 11:
        if (is("bowlingType")) return text(c.BowlingType);
        if (is("displayName")) return text(c.DisplayName);
        if (is("skillPoints")) return number(c.SkillPoints);
        if (is("description")) return text(c.Description);
        break;
    case 12:
        if (is("currencyType")) {
            return common::readRewardType(v, c.CurrencyType) ? std::string_view{}
                                                              : "expected 0 to 8 or a reward type name";
        }
        break;
    default:
        break;
    }
    return {};
}

}  // namespace

std::optional<Card> Card::fromJson(const backend::JsonValue& j, std::string* error) {
    std::optional<Card> card(std::in_place);  // the one object returned, so it is built in place
    if (!read(j, *card, error)) card.reset();
    return card;
}

bool Card::read(const backend::JsonValue& j, Card& c, std::string* error) {
    if (!FieldReader::isObject(j, "card", error)) return false;
    for (const auto& [key, value] : j.members()) {
        if (value.isNull()) continue;
        const std::string_view expected = readMember(c, key, value);
        if (!expected.empty()) {
            FieldReader::report("card", std::string(key) + ": " + std::string(expected), error);
            return false;
        }
    }
    // The name is the card's identity in every list and request.
    if (c.Name.empty()) {
        FieldReader::report("card", "name: is missing or empty", error);
        return false;
    }
    return true;
}

}  // namespace com::tarnwickgames::gamemodels
