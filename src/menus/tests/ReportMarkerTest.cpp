#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "src/menus/ReportMeasurement.h"

namespace tovik {
namespace {

struct MeasurementCase {
    float measuredAge;
    float childAge;
    int score;
    std::string_view levelKey;
    int yearsOff;
    float markerPosition;
};

void PrintTo(const MeasurementCase& c, std::ostream* out) {
    *out << "measured " << c.measuredAge << ", child " << c.childAge << ", score " << c.score;
}

class SkillMeasurementTest : public ::testing::TestWithParam<MeasurementCase> {};

TEST_P(SkillMeasurementTest, GivesTheLevelTheYearsAndAMarkerInsideTheBar) {
    const MeasurementCase& c = GetParam();
    const SkillMeasurement measurement = MeasureSkill(c.measuredAge, c.childAge, c.score);
    EXPECT_EQ(measurement.levelKey, c.levelKey);
    EXPECT_EQ(measurement.yearsOff, c.yearsOff);
    EXPECT_NEAR(measurement.markerPosition, c.markerPosition, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    AgesAndScores, SkillMeasurementTest,
    ::testing::Values(
        // Not measured: no age, an age of this very month, or no score.
        MeasurementCase{3.5f, 0, 5, "MENU_NOT_MEASURED", 0, 0.5f},
        MeasurementCase{3.5f, -1, 5, "MENU_NOT_MEASURED", 0, 0.5f},
        MeasurementCase{3.5f, 3, 0, "MENU_NOT_MEASURED", 0, 0.5f},
        // At age sits in the middle, even just short of half a year off.
        MeasurementCase{3.0f, 3, 4, "MENU_AT_AGE", 0, 0.5f},
        MeasurementCase{3.49f, 3, 4, "MENU_AT_AGE", 0, 0.5f},
        MeasurementCase{2.51f, 3, 4, "MENU_AT_AGE", 0, 0.5f},
        // A measured age of 0 is never below age.
        MeasurementCase{0, 3, 4, "MENU_AT_AGE", 0, 0.5f},
        // Half a year off counts as a whole year, and whole years are not rounded past.
        MeasurementCase{3.5f, 3, 4, "MENU_ABOVE_AGE", 1, 0.55f},
        MeasurementCase{4.0f, 3, 4, "MENU_ABOVE_AGE", 1, 0.6f},
        MeasurementCase{13.0f / 12 + 2, 13.0f / 12, 4, "MENU_ABOVE_AGE", 2, 0.7f},
        MeasurementCase{1.8f, 3, 4, "MENU_BELOW_AGE", 2, 0.38f},
        MeasurementCase{2.5f, 3, 4, "MENU_BELOW_AGE", 1, 0.45f},
        // Five years and beyond rest on the ends of the bar.
        MeasurementCase{5.5f, 0.5f, 4, "MENU_ABOVE_AGE", 5, 1.0f},
        MeasurementCase{12.0f, 1, 4, "MENU_ABOVE_AGE", 11, 1.0f},
        MeasurementCase{0.5f, 5.5f, 4, "MENU_BELOW_AGE", 5, 0.0f},
        MeasurementCase{0.25f, 40, 4, "MENU_BELOW_AGE", 40, 0.0f}));

// Ages are whole months over 12, which floats hold only nearly: at every age of a child up to
// ten, a level exactly half a year or whole years off is off by that much, and one less than
// half a month short of half a year off is at age.
TEST(SkillMeasurementTest, HalfAYearAndWholeYearsOffHoldAtEveryAgeInMonths) {
    const struct {
        double months;
        std::string_view levelKey;
        int yearsOff;
    } offsets[] = {
        {0.4, "MENU_AT_AGE", 0},    {5.6, "MENU_AT_AGE", 0},    {-5.6, "MENU_AT_AGE", 0},
        {6, "MENU_ABOVE_AGE", 1},   {-6, "MENU_BELOW_AGE", 1},  {12, "MENU_ABOVE_AGE", 1},
        {-12, "MENU_BELOW_AGE", 1}, {13, "MENU_ABOVE_AGE", 2},  {-13, "MENU_BELOW_AGE", 2},
        {24, "MENU_ABOVE_AGE", 2},  {-24, "MENU_BELOW_AGE", 2}, {25, "MENU_ABOVE_AGE", 3},
    };
    for (int childMonths = 1; childMonths <= 120; ++childMonths) {
        for (const auto& offset : offsets) {
            const double measuredMonths = childMonths + offset.months;
            if (measuredMonths <= 0) {
                continue;
            }
            const auto measuredAge = static_cast<float>(measuredMonths / 12);
            const float childAge = static_cast<float>(childMonths) / 12;
            const SkillMeasurement measurement = MeasureSkill(measuredAge, childAge, 1);
            EXPECT_EQ(measurement.levelKey, offset.levelKey)
                << childMonths << " months old, level " << offset.months << " months off";
            EXPECT_EQ(measurement.yearsOff, offset.yearsOff)
                << childMonths << " months old, level " << offset.months << " months off";
        }
    }
}

TEST(MarkerPositionTest, StaysOnTheBarForAnyDifference) {
    EXPECT_FLOAT_EQ(MarkerPosition(0), 0.5f);
    EXPECT_FLOAT_EQ(MarkerPosition(-1.2f), 0.38f);
    EXPECT_FLOAT_EQ(MarkerPosition(5), 1.0f);
    EXPECT_FLOAT_EQ(MarkerPosition(-5), 0.0f);
    for (const float outside : {5.01f, 1e9f, std::numeric_limits<float>::infinity()}) {
        EXPECT_FLOAT_EQ(MarkerPosition(outside), 1.0f) << outside;
        EXPECT_FLOAT_EQ(MarkerPosition(-outside), 0.0f) << -outside;
    }
    EXPECT_FLOAT_EQ(MarkerPosition(std::numeric_limits<float>::quiet_NaN()), 0.5f);
}

}  // namespace
}  // namespace tovik
