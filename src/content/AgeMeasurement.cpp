#include "src/content/AgeMeasurement.h"

#include <algorithm>
#include <cmath>

namespace tovik {

float MeasuredAge(const StageData& stage, int score,
                  const std::function<bool(const LevelData&)>& isLevelCompleted) {
    float completed = 0;
    for (const auto& level : stage.Levels()) {
        if (isLevelCompleted(*level)) {
            completed = std::max(completed, level->Age());
        }
    }
    return completed > 0 ? completed : stage.GetAgeMeasurement(score);
}

std::string_view CompareWithAge(float measuredAge, float childAge, int score) {
    if (!(childAge > 0) || score <= 0) {
        return "MENU_NOT_MEASURED";
    }
    // Ages are whole months over 12 (a child's from its birth month, a level's as authored), so
    // the difference in months is a whole number that float error only blurs.
    const double months =
        std::round((static_cast<double>(measuredAge) - childAge) * 12.0 * 1000.0) / 1000.0;
    if (measuredAge > 0 && months >= 6) {
        return "MENU_ABOVE_AGE";
    }
    if (measuredAge > 0 && months <= -6) {
        return "MENU_BELOW_AGE";
    }
    return "MENU_AT_AGE";
}

}  // namespace tovik
