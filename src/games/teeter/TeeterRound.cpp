/*
 * Draws the numbers of a balance question and finds a level's questions. MakeTeeterRound passes
 * one TeeterRound through three steps that must keep their order: DrawQuestions sets the total and
 * a first choice range, WidenChoiceRange stretches that range to hold the total and enough
 * distinct numbers, and DrawChoices picks from it. The randomness comes from the caller's
 * generator.
 */
#include "src/games/teeter/TeeterRound.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "src/content/BalanceData.h"
#include "src/content/GameSounds.h"
#include "src/content/LevelData.h"

namespace tovik {
namespace {

bool Holds(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Uniform in [lowest, highest], both included.
int Between(engine::Random& random, int lowest, int highest) {
    // Range leaves out its upper end.
    return random.Range(lowest, highest + 1);
}

void DrawQuestions(const BalanceData& balance, std::size_t places, engine::Random& random,
                   TeeterRound& round) {
    const std::vector<BalanceValue>& values = balance.BalanceValues();
    round.lowest = INT_MAX;
    round.highest = INT_MIN;
    for (std::size_t place = 0; place < places; ++place) {
        if (place >= values.size()) {
            // A place the entry has no value for gets 0 and leaves the choice range alone.
            round.questions.push_back({0, BalanceType::Quantity});
            continue;
        }
        const BalanceValue& value = values[place];
        // With 7 already drawn and a MaxValue of 5, the room is 3; a MinValue of 4 is then cut to
        // 3, so 3 is certain.
        const int room = round.questionNumber + value.MaxValue <= kMaxBalanceTotal
                             ? value.MaxValue
                             : kMaxBalanceTotal - round.questionNumber;
        // A least value above the room left is cut to it, so the total never passes the most.
        const int number =
            room <= 0 ? 0 : Between(random, std::clamp(value.MinValue, 0, room), room);
        round.questions.push_back({number, value.Type});
        round.questionNumber += number;
        round.highest = std::max(round.highest, value.MaxValue);
        round.lowest = std::min(round.lowest, value.MinValue);
    }
    // With no value read, the bounds are still INT_MAX and INT_MIN; 1 to 1 gives the widening
    // ordinary numbers to grow from.
    if (round.lowest > round.highest) {
        round.lowest = round.highest = 1;
    }
}

// At least three numbers, and as many above zero as there are choice places: zero is never
// offered, and no choice repeats another.
void WidenChoiceRange(std::size_t choicePlaces, TeeterRound& round) {
    round.highest = std::max(round.highest, round.questionNumber);
    // Grows downwards while lowest is at least 2, then upwards: 4 to 4 becomes 2 to 4, and 1 to 1
    // becomes 1 to 3.
    while (round.highest - round.lowest < 2) {
        if (round.lowest >= 2) {
            --round.lowest;
        } else {
            ++round.highest;
        }
    }
    // Counts from 1 up: 0 to 3 gives 3, so four places raise highest to 4.
    const auto positives = [&round] {
        return static_cast<std::size_t>(round.highest - std::max(round.lowest, 1) + 1);
    };
    while (positives() < choicePlaces) {
        ++round.highest;
    }
}

// Needs at least one free number in the range, which the widening provides.
int DrawUnused(engine::Random& random, const TeeterRound& round, const std::vector<int>& used) {
    std::vector<int> unused;
    for (int number = round.lowest; number <= round.highest; ++number) {
        if (!Holds(used, number)) {
            unused.push_back(number);
        }
    }
    return unused[static_cast<std::size_t>(random.Range(0, static_cast<int>(unused.size())))];
}

void DrawChoices(std::size_t places, engine::Random& random, TeeterRound& round) {
    // The 0 keeps zero from being drawn and, as a partner, lets the last choice stand alone. A
    // total of 0 counts as held already, so every place is then a plain draw.
    std::vector<int> used{0};
    for (std::size_t place = 0; place < places; ++place) {
        const bool last = place + 1 == places;
        if (!last || Holds(used, round.questionNumber)) {
            const int number = DrawUnused(random, round, used);
            used.push_back(number);
            round.choices.push_back(number);
            continue;
        }
        // Nothing so far equals the total: the last choice makes it, alone or with an earlier
        // one.
        const int partner =
            used[static_cast<std::size_t>(random.Range(0, static_cast<int>(used.size())))];
        // For a total of 7, partner 2 gives 5; if 5 is taken, or partner 9 gives -2, the choice is
        // 7 itself.
        int number = round.questionNumber - partner;
        if (number <= 0 || Holds(used, number)) {
            number = round.questionNumber;
        }
        round.choices.push_back(number);
    }
}

}  // namespace

TeeterRound MakeTeeterRound(const BalanceData& balance, std::size_t questionPlaces,
                            std::size_t choicePlaces, engine::Random& random) {
    TeeterRound round;
    DrawQuestions(balance, questionPlaces, random, round);
    WidenChoiceRange(choicePlaces, round);
    DrawChoices(choicePlaces, random, round);
    return round;
}

std::vector<std::shared_ptr<const BalanceData>> QuestionsOf(const LevelData& level) {
    std::vector<std::shared_ptr<const BalanceData>> questions;
    for (const auto& parameter : level.Parameters()) {
        auto balance = std::dynamic_pointer_cast<const BalanceData>(parameter);
        if (balance != nullptr && !balance->BalanceValues().empty()) {
            questions.push_back(std::move(balance));
        }
    }
    return questions;
}

SoundName TotalWord(int total) {
    return total == 0 ? SoundName::VO_GENERIC_NUMBER_0 : GameSounds::GetSoundNameByNumber(total);
}

}  // namespace tovik
