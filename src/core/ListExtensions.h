#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

namespace tovik::ListExtensions {

template <class List>
void Swap(List& list, std::size_t i, std::size_t j) {
    using std::swap;
    swap(list[i], list[j]);
}

// Forward Fisher-Yates with a new clock-seeded generator at every call (tests fix the seed
// through engine::Random::FixSeedForTests).
template <class List>
void Shuffle(List& list) {
    engine::Random random = engine::Random::FromClock();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        Swap(list, static_cast<std::size_t>(i), static_cast<std::size_t>(random.Range(i, count)));
    }
}

}  // namespace tovik::ListExtensions
