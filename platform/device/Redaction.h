#pragma once
// The safety net of every device log: values under secret-looking names never reach a file.

#include <string_view>

#include <nlohmann/json.hpp>

namespace device {

// The text that replaces a secret value.
inline constexpr std::string_view redactedText = "<redacted>";

// True for attribute names that carry a secret: any name containing "password", and the token and key
// names "token", "authToken", "pushRegistrationId", "pushId", "secret", "otp" (letter case ignored).
bool isSecretName(std::string_view name);

// Replaces, at every depth, the value of each object member with a secret name by `redactedText`.
void redactSecrets(nlohmann::json& value);

}  // namespace device
