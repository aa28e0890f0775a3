#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "src/enums/SoundName.h"

namespace tovik {

// A block falls after the right answer of rounds 1, 3 and 5, then of every even round:
// 1, 3, 5, 6, 8, 10, ...
bool RoundMakesBlock(int round);

// How many blocks a level of that many pictures makes, one round per picture.
int BlocksForPictures(int pictures);

// What each picture option shows in a round, as an index into the level's pictures (given by
// their sounds): the target's option shows the target, the others random pictures whose sound
// is not on screen yet, so no word is shown twice and the target once. An option is left
// empty when the level has no unshown word left for it.
std::vector<std::optional<std::size_t>> AssignOptions(const std::vector<SoundName>& pictures,
                                                      std::size_t target, std::size_t targetOption,
                                                      std::size_t optionCount,
                                                      engine::Random& random);

}  // namespace tovik
