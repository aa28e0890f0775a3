#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "src/enums/Enumerations.h"
#include "src/enums/SoundName.h"

namespace engine {
class Random;
}

namespace tovik {

class BalanceData;
class LevelData;

// One number piece of a round: what it counts and how it is drawn.
struct BalancePiece {
    int number = 0;
    BalanceType type = BalanceType::Quantity;
};

// One balance question: the pieces on the question side, their total, and the answer choices,
// of which either one equals the total or the last and one earlier choice add up to it.
struct TeeterRound {
    std::vector<BalancePiece> questions;
    int questionNumber = 0;
    // The range the choices are drawn from, both ends included.
    int lowest = 0;
    int highest = 0;
    std::vector<int> choices;
};

// The most a question side ever holds.
inline constexpr int kMaxBalanceTotal = 10;

// Draws a round from one entry for the scene's question and choice places. Always ends: the
// choice range is widened until it holds a distinct number for every choice place, and each
// draw picks among the numbers not yet used.
TeeterRound MakeTeeterRound(const BalanceData& balance, std::size_t questionPlaces,
                            std::size_t choicePlaces, engine::Random& random);

// The level's questions in order: its balance entries that have values. An entry without any
// would ask about an empty side, so it is no question.
std::vector<std::shared_ptr<const BalanceData>> QuestionsOf(const LevelData& level);

// The spoken total: an empty question side is "zero", never the catalogue's fallback "one".
SoundName TotalWord(int total);

}  // namespace tovik
