#pragma once

#include <functional>
#include <string_view>

#include "src/content/StageData.h"

namespace tovik {

// The largest age among the stage's completed levels; when none is completed, the age of the
// level the score selects.
float MeasuredAge(const StageData& stage, int score,
                  const std::function<bool(const LevelData&)>& isLevelCompleted);

// "MENU_NOT_MEASURED", "MENU_ABOVE_AGE", "MENU_BELOW_AGE" or "MENU_AT_AGE": how the level a
// child has reached compares with the child's age. Decided in whole months, so that a measured
// age exactly half a year off is never lost to float rounding.
std::string_view CompareWithAge(float measuredAge, float childAge, int score);

}  // namespace tovik
