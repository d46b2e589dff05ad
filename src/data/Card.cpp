#include "data/Card.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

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
    Card& c = *card;
    FieldReader r(j);
    r.required("name", c.name_)
        .optional("level", c.level_)
        .optional("displayName", c.displayName_)
        .optional("description", c.description_)
        .optional("iconName", c.iconName_)
        .optional("levelName", c.levelName_)
        .optional("cardType", c.cardType_, readCardType, "expected 0, 1, \"Batting\" or \"Bowling\"");
    // The name is the card's key in both collections, so an empty one cannot be stored.
    if (r.ok() && c.name_.empty()) r.fail("name", "is empty");
    if (!r.ok()) {
        FieldReader::report("card", r.error(), error);
        card.reset();
    }
    return card;
}

}  // namespace com::tarnwickgames::data
