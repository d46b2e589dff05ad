#pragma once
// The random source of the automatic toss call and batting-or-bowling choice. One instance in the
// matchmaking context; tests seed it so the automatic picks are known.

#include <cstdint>
#include <random>
#include <string>

namespace com::tarnwickgames::matchmaking {

class MatchMakingRandom {
public:
    MatchMakingRandom() : engine_(std::random_device{}()) {}

    // Restarts the sequence from `seed`.
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // `first` or `second`, each with even chance.
    std::string pick(const std::string& first, const std::string& second) {
        return std::uniform_int_distribution<int>(0, 1)(engine_) == 0 ? first : second;
    }

private:
    std::mt19937 engine_;
};

}  // namespace com::tarnwickgames::matchmaking
