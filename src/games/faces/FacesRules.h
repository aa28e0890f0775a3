#pragma once

#include <optional>
#include <vector>

#include "src/enums/Enumerations.h"
#include "src/enums/Gender.h"

namespace engine {
class Random;
}

namespace tovik {

class DataManager;
class LevelData;

// What follows a page once it has been read: the question about its feeling, the next page
// straight away, or the end of the book. The last page never asks; a page asks only about a
// feeling the child's level has unlocked.
enum class AfterPage { Ask, TurnPage, EndBook };
AfterPage StepAfterPage(int pageIndex, int pageCount, Emotion emotion,
                        const std::vector<Emotion>& unlockedEmotions);

// The feelings a level lets the books ask about, in the order its records list them.
std::vector<Emotion> UnlockedEmotionsOf(const LevelData& level);

// The other face of a question: any feeling but the page's that has a picture for the page's
// gender and number, each as likely; none when no other feeling has one.
std::optional<Emotion> ChooseWrongEmotion(Emotion right, Gender gender, bool plural,
                                          const DataManager& data, engine::Random& random);

// A book is read well when its wrong answers are not more than the level allows.
bool BookSucceeded(const LevelData& level, int mistakes);

}  // namespace tovik
