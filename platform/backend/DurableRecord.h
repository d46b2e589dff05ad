#pragma once
// One saved durable request as it lies in its "*.dat" file: a magic tag, then the sealed
// (secretbox, key of the protected key store) JSON text {"sequence": n, "request": {...}}.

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
