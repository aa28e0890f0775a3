#pragma once

#include <string_view>

namespace tovik {

class PlayerData;
class StageData;

// What one row of the skill report says about a child's skill.
struct SkillMeasurement {
    // "MENU_NOT_MEASURED", "MENU_ABOVE_AGE", "MENU_BELOW_AGE" or "MENU_AT_AGE".
    std::string_view levelKey;
    // Whole years above or below the child's age, rounded up; 0 at age or not measured.
    int yearsOff = 0;
    // Where the child's marker sits along the age bar, from 0 (left end) to 1 (right end).
    float markerPosition = 0.5f;

    bool IsMeasured() const { return levelKey != "MENU_NOT_MEASURED"; }
};

// The middle of the bar is the child's age and each year of difference is a tenth of its
// width; a difference of five years or more rests on the end rather than leaving the bar.
float MarkerPosition(float ageDifference);

SkillMeasurement MeasureSkill(float measuredAge, float childAge, int score);

// The stage's skill for `player`; not measured without a player or a skill.
SkillMeasurement MeasureStage(const StageData& stage, const PlayerData* player);

}  // namespace tovik
