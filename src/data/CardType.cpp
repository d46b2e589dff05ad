#include "data/CardType.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

bool readCardType(const nlohmann::json& v, CardType& out) {
    if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        if (FieldReader::equalsIgnoreCase(text, "Batting")) {
            out = CardType::Batting;
            return true;
        }
        if (FieldReader::equalsIgnoreCase(text, "Bowling")) {
            out = CardType::Bowling;
            return true;
        }
        return false;
    }
    int n = -1;
    if (!FieldReader::read(v, n) || n < 0 || n > 1) return false;
    out = static_cast<CardType>(n);
    return true;
}

}  // namespace com::tarnwickgames::data
