#include "src/menus/ReportMeasurement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "src/content/AgeMeasurement.h"
#include "src/content/StageData.h"
#include "src/profiles/PlayerData.h"

namespace tovik {
namespace {

constexpr float kBarYears = 10;

// Ages are whole months over 12, so the difference is counted in months before rounding up to
// years: a level exactly one year ahead must read "1", not "2" through float error.
int WholeYearsOff(float ageDifference) {
    const int months = static_cast<int>(std::lround(static_cast<double>(ageDifference) * 12.0));
    return (std::abs(months) + 11) / 12;
}

}  // namespace

float MarkerPosition(float ageDifference) {
    if (std::isnan(ageDifference)) {
        return 0.5f;
    }
    return std::clamp(0.5f + ageDifference / kBarYears, 0.0f, 1.0f);
}

SkillMeasurement MeasureSkill(float measuredAge, float childAge, int score) {
    SkillMeasurement measurement{CompareWithAge(measuredAge, childAge, score)};
    if (measurement.levelKey == "MENU_ABOVE_AGE" || measurement.levelKey == "MENU_BELOW_AGE") {
        const float difference = measuredAge - childAge;
        measurement.yearsOff = WholeYearsOff(difference);
        measurement.markerPosition = MarkerPosition(difference);
    }
    return measurement;
}

SkillMeasurement MeasureStage(const StageData& stage, const PlayerData* player) {
    if (player == nullptr || stage.Skill() == nullptr) {
        return MeasureSkill(0, 0, 0);
    }
    const int score = player->GetScore(stage.Skill()->SkillType());
    const float measured = MeasuredAge(
        stage, score, [player](const LevelData& level) { return player->IsLevelCompleted(level); });
    return MeasureSkill(measured, player->Age(), score);
}

}  // namespace tovik
