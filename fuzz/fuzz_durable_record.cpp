// Fuzzes the decoder of saved durable requests. The first byte picks what the rest is:
//   '0' (mod 3)  the plaintext inside the seal: sealed with this run's key, then decoded as a file
//   '1'          the raw file bytes (tag, nonce and authentication checks)
//   '2'          the plaintext record alone; a record that parses must survive encode and decode unchanged

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "backend/DurableRecord.h"
#include "device/SecretBox.h"
#include "log/Log.h"

namespace {

std::optional<device::SecretKey> key;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    logging::setConsoleLevel(logging::Level::Silent);  // a rejected input is no news
    key = device::SecretKey::generate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        const std::string file = "SWRQ1" + device::seal(*key, rest);
        (void)backend::decodeDurableRecord(*key, file);
        break;
    }
    case 1:
        (void)backend::decodeDurableRecord(*key, rest);
        break;
    default: {
        const auto record = backend::parseDurableRecord(rest);
        if (!record) break;
        const auto again = backend::decodeDurableRecord(*key, backend::encodeDurableRecord(*key, *record));
        if (!again || !(*again == *record)) std::abort();  // a record must round-trip exactly
        break;
    }
    }
    return 0;
}
