/*
 * Converts a saved request to its file bytes and back. Encoding writes the request as JSON text,
 * seals that text and puts a plain tag in front. Decoding undoes these layers in reverse, and the
 * first one that fails ends it with no record, so the JSON is not looked at until the seal has
 * opened. The text step can also be called alone, on JSON that is already unsealed.
 */
#include "backend/DurableRecord.h"

#include <sodium.h>

#include "backend/Document.h"
#include "backend/RequestCodec.h"
#include "device/SecretBox.h"
#include "log/Log.h"

namespace backend {
namespace {

constexpr std::string_view magic = "SWRQ1";

}  // namespace

std::string encodeDurableRecord(const device::SecretKey& key, const DurableRecord& record) {
    nlohmann::json value = {{"sequence", record.sequence}, {"request", requestToJson(record.request)}};
    // An unset player leaves the key out and so reads back as unset, while "" is written and reads
    // back as "": the two stay distinct across a save.
    if (record.player) value["player"] = *record.player;
    // Invalid UTF-8 is replaced here; the default handler would throw.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string bytes = std::string(magic) + device::seal(key, text);
    sodium_memzero(text.data(), text.size());
    return bytes;
}

std::optional<DurableRecord> decodeDurableRecord(const device::SecretKey& key, std::string_view bytes) {
    // A file shorter than the tag, even an empty one, just compares unequal: "SWR" is not "SWRQ1".
    // Past this test the substr below cannot throw.
    if (bytes.substr(0, magic.size()) != magic) {
        logging::warn("saved request file has no record tag");
        return std::nullopt;
    }
    auto text = device::unseal(key, bytes.substr(magic.size()));
    if (!text) {
        logging::warn("saved request file cannot be decrypted (altered, or sealed with another key)");
        return std::nullopt;
    }
    auto record = parseDurableRecord(*text);
    // Runs before the result is returned, so the plain text is wiped after a failed parse too.
    sodium_memzero(text->data(), text->size());
    return record;
}

std::optional<DurableRecord> parseDurableRecord(std::string_view text) {
    // The same depth limit as answers: a record is shallow.
    const Document document = Document::parse(text);
    const nlohmann::json& value = document.value();
    if (!value.is_object()) {
        logging::warn("saved request record is not a JSON object");
        return std::nullopt;
    }
    const auto sequence = value.find("sequence");
    const auto request = value.find("request");
    // Unsigned means a whole number from 0 up: -1, 3.0 and "3" are all refused.
    if (sequence == value.end() || !sequence->is_number_unsigned() || request == value.end()) {
        logging::warn("saved request record has no sequence or no request");
        return std::nullopt;
    }
    std::optional<std::string> player;  // an older file: no owner recorded
    if (const auto owner = value.find("player"); owner != value.end()) {
        if (!owner->is_string()) {
            logging::warn("saved request record names its player with something other than text");
            return std::nullopt;
        }
        player = owner->get<std::string>();
    }
    auto parsed = requestFromJson(*request);
    if (!parsed) return std::nullopt;
    return DurableRecord{sequence->get<std::uint64_t>(), std::move(*parsed), std::move(player)};
}

}  // namespace backend
