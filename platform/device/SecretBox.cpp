/*
 * Seals text into one self-contained string laid out as nonce, authentication tag, ciphertext, and
 * opens it again from the same layout.
 */
#include "device/SecretBox.h"

#include <sodium.h>

#include "device/Sodium.h"

namespace device {

std::string seal(const SecretKey& key, std::string_view plaintext) {
    ensureSodium();
    // With a 24-byte nonce and a 16-byte tag, 5 bytes of text become 45.
    std::string out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plaintext.size(), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    // Each call needs a fresh nonce, as reusing one under the same key would expose relations
    // between the texts.
    randombytes_buf(bytes, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plaintext.data()), plaintext.size(), bytes,
                          key.data());
    return out;
}

std::optional<std::string> unseal(const SecretKey& key, std::string_view sealed) {
    ensureSodium();
    constexpr std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Also keeps the unsigned subtraction below from wrapping around; exactly `overhead` bytes is
    // valid and means empty text.
    if (sealed.size() < overhead) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    std::string plain(sealed.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   bytes + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, bytes, key.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace device
