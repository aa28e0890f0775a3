/*
 * Draws numbers from a 32-bit Mersenne Twister seeded by the clock or by a fixed test seed.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <limits>

namespace engine {
namespace {
std::optional<std::uint32_t> fixedSeed;

std::uint32_t ClockSeed() {
    if (fixedSeed) {
        return *fixedSeed;
    }
    // Millisecond ticks: generators made within one tick share their seed, as on the platforms
    // the content was tuned on.
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // Folds the high 32 bits into the low ones before the cut to 32 bits.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
}  // namespace

Random Random::FromClock() {
    return Random(ClockSeed());
}

Random& Random::Shared() {
    static Random shared = FromClock();
    return shared;
}

void Random::FixSeedForTests(std::optional<std::uint32_t> seed) {
    fixedSeed = seed;
    // The shared generator may already exist, so it is reseeded here.
    Shared() = FromClock();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        // Returns without a draw, so the sequence does not advance.
        return min;
    }
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<float>(static_cast<double>(generator_()) / kLargest);
}

}  // namespace engine
