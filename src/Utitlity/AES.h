#pragma once
// A symmetric text cipher with a key the caller gives: authenticated encryption (libsodium
// secretbox; the key text is hashed to the 32-byte key), the result base64 text. Decrypt gives
// none for text that was altered, is not ours or was made with another key.

#include <optional>
#include <string>
#include <string_view>

namespace TarnwickLabs::Global::Utilities {

class AES {
public:
    AES() = delete;
    // Base64 of a random nonce and the sealed text; empty text (logged) when encryption is unavailable.
    static std::string Encrypt(std::string_view textData, std::string_view Encryptionkey);
    static std::optional<std::string> Decrypt(std::string_view EncryptedText, std::string_view Encryptionkey);
};

}  // namespace TarnwickLabs::Global::Utilities
