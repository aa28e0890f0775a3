/*
 * Checks the report on missing clips by comparing its lines before and after a build of the same
 * plan. The report is given the plan and the output folder, so a build changes what it says
 * without a new plan.
 */
#include "app/tovik-content/ContentCheck.h"

#include <gtest/gtest.h>

#include "app/tovik-content/tests/ContentBuildFixture.h"

namespace tovik::content::testing {
namespace {

using ContentCheckTest = ContentBuildFixture;

std::string Report(const ContentPlan& plan, const std::filesystem::path& out) {
    std::ostringstream report;
    ReportMissingClips(plan, out, report);
    return report.str();
}

TEST_F(ContentCheckTest, CountsPerBlockAndLanguageWhatLacksAClipAndWhatIsNotBuilt) {
    // VO_BALLOONS has four entries. Two have English text, so 2 of 4 lack a source and 2 wait to
    // be built; one has Spanish text, which gives 3 of 4 and 1.
    Write("localization/en.json", {{"VO_BALLOONS_START", "Go"}, {"VO_BALLOONS_FINISH", "Done"}});
    Write("localization/es.json", {{"VO_BALLOONS_START", "Ya"}});
    Write("sounds/recipes.json", {{"SFX_HARE_HOP", {{"hz", 300}}}});
    const auto plan = Plan();
    ASSERT_TRUE(plan);

    const std::string before = Report(*plan, Out());
    EXPECT_NE(before.find("VO_BALLOONS       en     2 of 4        2\n"), std::string::npos)
        << before;
    EXPECT_NE(before.find("VO_BALLOONS       es     3 of 4        1\n"), std::string::npos);
    EXPECT_NE(before.find("SFX_HARE          en+es  0 of 1        1\n"), std::string::npos);

    BuildCleanly();
    const std::string after = Report(*plan, Out());
    // Building clears the last column only. Entries without a source still count as lacking,
    // because a build cannot supply one.
    EXPECT_NE(after.find("VO_BALLOONS       en     2 of 4        0\n"), std::string::npos) << after;
    EXPECT_NE(after.find(" not built yet"), std::string::npos);
    EXPECT_NE(after.find(", 0 not built yet\n"), std::string::npos);
}

}  // namespace
}  // namespace tovik::content::testing
