// Fuzzes the reader of the device id file: whatever the file holds, the decoder either gives back
// an id that encodes to the same bytes or refuses it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/DeviceId.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto id = engine::DeviceId::decode(bytes)) {
        const std::string encoded = engine::DeviceId::encode(*id);
        if (encoded != bytes && encoded.substr(0, encoded.size() - 1) != bytes) std::abort();
        if (engine::DeviceId::decode(encoded) != id) std::abort();
    }
    return 0;
}
