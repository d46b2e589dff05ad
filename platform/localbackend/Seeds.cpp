/*
 * Chooses a 32-bit seed: the caller's fixed value, else a decimal number from the environment,
 * else the clock.
 */
#include "localbackend/Seeds.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "log/Log.h"

namespace localbackend {

std::uint32_t backendSeed(std::optional<std::uint32_t> fixed, std::uint32_t salt) {
    // The salt is not applied here, so two areas given the same fixed seed get the same number.
    if (fixed) return *fixed;
    if (const char* text = std::getenv("STUMPWELL_BACKEND_SEED"); text != nullptr && *text != '\0') {
        char* end = nullptr;
        const unsigned long value = std::strtoul(text, &end, 10);
        if (end != nullptr && *end == '\0') return static_cast<std::uint32_t>(value) ^ salt;
        logging::warn("STUMPWELL_BACKEND_SEED is not a number; seeding from the clock");
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    // The multiplication spreads the low tick bits upwards, and the high half is the part kept.
    const auto mixed = static_cast<std::uint64_t>(ticks) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::uint32_t>(mixed >> 32) ^ salt;
}

}  // namespace localbackend
