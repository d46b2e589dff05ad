/*
 * Walks a JSON tree and overwrites, in place, the values whose member names count as secret.
 */
#include "device/Redaction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace device {

bool isSecretName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("password") != std::string::npos) return true;
    static constexpr std::array<std::string_view, 7> exact = {
        "token", "authtoken", "pushregistrationid", "pushid", "secret", "otp", "pushregistrationtoken"};
    // Whole names only: "AuthToken" matches, "tokenCount" does not.
    return std::find(exact.begin(), exact.end(), lower) != exact.end();
}

void redactSecrets(nlohmann::json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isSecretName(it.key())) {
                // Replaces the whole value, even an object or array, so nothing nested under a
                // secret name remains.
                it.value() = std::string(redactedText);
            } else {
                redactSecrets(it.value());
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) redactSecrets(item);
    }
}

}  // namespace device
