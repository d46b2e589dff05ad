#pragma once
// Seeds of the embedded backend's random sources. A fixed seed (tests, or a reproducible run through
// the environment variable STUMPWELL_BACKEND_SEED) gives the same matches every run; without one a
// fresh backend seeds from the clock, so two runs do not play the same matches.

#include <cstdint>
#include <optional>

namespace localbackend {

// `fixed` when set, else the environment's seed, else one from the clock; `salt` keeps the random
// sources of different areas apart when they share the environment's seed or the clock.
std::uint32_t backendSeed(std::optional<std::uint32_t> fixed, std::uint32_t salt);

}  // namespace localbackend
