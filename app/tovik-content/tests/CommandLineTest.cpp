/*
 * Pins down how a list of arguments becomes either options to run with or a reason for refusal.
 * The lists begin with the command itself, with no program name before it. One test reads back the
 * fields of accepted lines, and the other walks a table of refused lines and compares how each
 * error begins.
 */
#include "app/tovik-content/CommandLine.h"

#include <gtest/gtest.h>

namespace tovik::content {
namespace {

TEST(CommandLineTest, TakesTheCommandAndBothFolders) {
    const auto parsed = ParseCommandLine({"check", "--out", "build/content", "--content", "c"});
    // Stops the test here on a refusal, because the lines below read through the optional.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->command, Command::Check);
    EXPECT_EQ(parsed.options->contentDir, "c");
    EXPECT_EQ(parsed.options->outDir, "build/content");
    const auto build = ParseCommandLine({"build", "--content", "c", "--out", "o"});
    EXPECT_EQ(build.options->command, Command::Build);
    // The process count is an optional inside the options, so leaving it out stays distinct from
    // asking for 1.
    EXPECT_FALSE(build.options->processes) << "one per processor unless told";
    EXPECT_EQ(ParseCommandLine({"build", "--content", "c", "--out", "o", "--processes", "1"})
                  .options->processes,
              1u);
}

TEST(CommandLineTest, RefusesWhatItCannotRunWithTheReason) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{}, "the first argument is the command"},
        {{"make", "--content", "c", "--out", "o"}, "the first argument is the command"},
        {{"build", "--content", "c"}, "both --content DIR and --out DIR are needed"},
        {{"build", "--content", "c", "--out"}, "unknown or incomplete option \"--out\""},
        {{"build", "--content", "c", "--out", "o", "--fast"}, "unknown or incomplete option"},
        {{"build", "--content", "c", "--out", "o", "--processes", "0"},
         "--processes takes a whole number from 1 to 256, not \"0\""},
        {{"build", "--content", "c", "--out", "o", "--processes", "4x"}, "--processes takes"},
        {{"build", "--content", "c", "--out", "o", "--processes", "-1"}, "--processes takes"},
        {{"build", "--content", "c", "--out", "o", "--processes", "257"}, "--processes takes"},
    };
    for (const auto& expected : cases) {
        const auto parsed = ParseCommandLine(expected.arguments);
        EXPECT_FALSE(parsed.options);
        // Only the start is compared, so a row can leave out the tail of a message, such as the
        // rejected value after "--processes takes".
        EXPECT_TRUE(parsed.error.starts_with(expected.error)) << parsed.error;
    }
}

}  // namespace
}  // namespace tovik::content
