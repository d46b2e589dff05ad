// Fuzzes the decoder of the credentials file. The first byte picks what the rest is:
//   '0' (mod 3)  the plaintext inside the seal: sealed with this run's key, then decoded as a file
//   '1'          the raw file bytes (tag, nonce and authentication checks)
//   '2'          the record text alone; a record that parses must survive encode and decode unchanged

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Utitlity/CredentialsCodec.h"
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
    using com::tarnwickgames::data::PlayerData;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        (void)Utitlity::unsealCredentials(*key, std::string(Utitlity::credentialsTag) + device::seal(*key, rest));
        break;
    case 1:
        (void)Utitlity::unsealCredentials(*key, rest);
        break;
    default:
        if (auto record = PlayerData::fromText(rest)) {
            auto again = Utitlity::unsealCredentials(*key, Utitlity::sealCredentials(*key, *record));
            if (!again || !(*again == *record)) std::abort();
        }
        break;
    }
    return 0;
}
