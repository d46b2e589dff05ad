#pragma once
// One saved durable request as it lies in its "*.dat" file: a magic tag, then the sealed
// (secretbox, key of the protected key store) JSON text {"sequence": n, "request": {...}, "player": id}.
// "player" names the signed-in player the request belongs to ("" for none); files written before it
// existed lack it and belong to whoever signs in next.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Request.h"
#include "device/SecretKey.h"

namespace backend {

struct DurableRecord {
    std::uint64_t sequence = 0;  // send order across runs
    Request request;
    // The player whose session sends it: "" when it needs none (sign-in, or sent before any sign-in);
    // none for a file of the older format, which goes with the next player to sign in.
    std::optional<std::string> player = std::string();
    bool operator==(const DurableRecord&) const = default;
};

// The file bytes of `record`.
std::string encodeDurableRecord(const device::SecretKey& key, const DurableRecord& record);

// The record of file bytes; none (logged) when the tag is wrong, the bytes were altered or sealed with
// another key, or the text inside is not a record.
std::optional<DurableRecord> decodeDurableRecord(const device::SecretKey& key, std::string_view bytes);

// The record of the JSON text inside the seal; none (logged) when it is not a record.
std::optional<DurableRecord> parseDurableRecord(std::string_view text);

}  // namespace backend
