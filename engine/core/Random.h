#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// A pseudo-random generator with the app's range rules: a draw between two integers never
// returns the upper bound; a draw between two reals may return either end.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    // A generator seeded from the clock, unless tests have fixed the seed with FixSeedForTests.
    static Random FromClock();

    // The generator shared by code that does not keep its own.
    static Random& Shared();

    // Makes FromClock and Shared deterministic until cleared (std::nullopt).
    static void FixSeedForTests(std::optional<std::uint32_t> seed);

    // In [min, max); min when the range is empty.
    int Range(int min, int max);
    // In [min, max], both ends included.
    float Range(float min, float max);
    // In [0, 1], both ends included.
    float Value();

private:
    std::mt19937 generator_;
};

}  // namespace engine
