/*
 * Turns text into base64 of its authenticated encryption and back, with the key given as text.
 * Both directions hash the key text to the fixed key size, so the same text gives the same key
 * each time. Encrypt seals and then encodes; Decrypt decodes and then unseals. A failure comes
 * back as empty text or none, with a log line.
 */
#include "Utitlity/AES.h"

#include <array>
#include <vector>

#include <sodium.h>

#include "device/SecretBox.h"
#include "device/SecretKey.h"
#include "device/Sodium.h"
#include "log/Log.h"

namespace TarnwickLabs::Global::Utilities {

namespace {

std::optional<device::SecretKey> keyOf(std::string_view keyText) {
    if (!device::ensureSodium()) {
        logging::error("AES: encryption is unavailable");
        return std::nullopt;
    }
    std::array<unsigned char, device::SecretKey::size> bytes{};
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(keyText.data()),
                       keyText.size(), nullptr, 0);
    device::SecretKey key{std::span<const unsigned char, device::SecretKey::size>(bytes)};
    // Wipes the local key bytes; unlike a plain memset, this call is not optimised away.
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

}  // namespace

std::string AES::Encrypt(std::string_view textData, std::string_view Encryptionkey) {
    auto key = keyOf(Encryptionkey);
    if (!key) return {};
    const std::string sealed = device::seal(*key, textData);
    // The length counts a terminating zero: 40 sealed bytes need 56 characters plus 1, so 57.
    std::string text(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

std::optional<std::string> AES::Decrypt(std::string_view EncryptedText, std::string_view Encryptionkey) {
    if (EncryptedText.empty()) {
        logging::warn("AES: nothing to decrypt");
        return std::nullopt;
    }
    auto key = keyOf(Encryptionkey);
    if (!key) return std::nullopt;
    // Base64 decodes to fewer bytes than it has characters, so this size is enough; length then
    // tells how many are in use.
    std::vector<unsigned char> bytes(EncryptedText.size());
    std::size_t length = 0;
    // With no ignore list and no end pointer, a line break or trailing character fails the whole
    // decode.
    if (sodium_base642bin(bytes.data(), bytes.size(), EncryptedText.data(), EncryptedText.size(), nullptr, &length,
                          nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        logging::warn("AES: the text is not base64");
        return std::nullopt;
    }
    auto plain = device::unseal(*key, std::string_view(reinterpret_cast<const char*>(bytes.data()), length));
    if (!plain) logging::warn("AES: the text cannot be decrypted with this key");
    return plain;
}

}  // namespace TarnwickLabs::Global::Utilities
