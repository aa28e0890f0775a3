/*
 * Checks ParseCommandLine on its own, from a list of arguments and a default content folder to a
 * result: accepted lines by the fields of the options, refused ones by the exact error text. No
 * command is run. The last two tests walk tables, so a new case there is one more row.
 */
#include "app/tovik/CommandLine.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(CommandLineTest, ReadsTheOptions) {
    const auto parsed = ParseCommandLine(
        {"--headless", "--frames", "12", "--content", "/tmp/c", "--data-dir", "/tmp/d"},
        "/default");
    // Asserted rather than expected, because the lines below dereference the options, which are
    // empty when parsing fails; the parser's reason is printed then.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 12);
    EXPECT_EQ(parsed.options->contentDir, "/tmp/c");
    EXPECT_EQ(parsed.options->dataDir, std::filesystem::path("/tmp/d"));
    // With no arguments the second parameter is the content folder; above, --content took its
    // place.
    EXPECT_EQ(ParseCommandLine({}, "/default").options->contentDir, "/default");

    const auto scripted = ParseCommandLine({"--headless", "--script", "play.txt"}, "/default");
    ASSERT_TRUE(scripted.options) << scripted.error;
    EXPECT_EQ(scripted.options->script, std::filesystem::path("play.txt"));
    // A seed or date that was not given stays unset instead of taking some default value, so the
    // caller can tell the difference.
    EXPECT_FALSE(scripted.options->seed);
    EXPECT_FALSE(scripted.options->today);

    const auto fixed = ParseCommandLine(
        {"--headless", "--seed", "4294967295", "--today", "2024-02-29"}, "/default");
    ASSERT_TRUE(fixed.options) << fixed.error;
    // 4294967295 is 2^32 - 1, the top of the accepted range. 2024 is a leap year, so its 29
    // February is a date, while that of 2023 is refused further down.
    EXPECT_EQ(fixed.options->seed, 4294967295u);
    using namespace std::chrono;
    EXPECT_EQ(fixed.options->today, year_month_day(year(2024), month(2), day(29)));
}

TEST(CommandLineTest, ReadsTheGalleryOptions) {
    // The rows show that the three options are independent: --landscape works without --gallery,
    // and a picture can be of the app or wide.
    const struct {
        std::vector<std::string> arguments;
        bool gallery;
        bool landscape;
        std::optional<std::filesystem::path> screenshot;
    } cases[] = {
        {{}, false, false, std::nullopt},
        {{"--gallery"}, true, false, std::nullopt},
        {{"--gallery", "--landscape"}, true, true, std::nullopt},
        {{"--screenshot", "/tmp/g.png", "--frames", "3"}, false, false, "/tmp/g.png"},
        {{"--landscape", "--screenshot", "wide.png"}, false, true, "wide.png"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseCommandLine(c.arguments, "/default");
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->gallery, c.gallery);
        EXPECT_EQ(parsed.options->landscape, c.landscape);
        EXPECT_EQ(parsed.options->screenshot, c.screenshot);
    }
}

TEST(CommandLineTest, RejectsBadInputWithAReason) {
    // The bad numbers fail in different ways: 0 is below the range, 12x has a tail after its
    // digits, and 99999999999 is too large. An option at the end without its value gets the same
    // message as an unknown one. The --frames rows fix which modes it may go with.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--frames", "0"}, "--frames needs a whole number above 0, not \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number above 0, not \"12x\""},
        {{"--frames", "99999999999"}, "--frames needs a whole number above 0, not \"99999999999\""},
        {{"--frames"}, "unknown or incomplete option \"--frames\""},
        {{"--window"}, "unknown or incomplete option \"--window\""},
        {{"--screenshot"}, "unknown or incomplete option \"--screenshot\""},
        {{"--scene", "balloons"}, "--scene runs only with --screenshot or --script"},
        {{"--headless", "--script", "play.tovik", "--frames", "5"},
         "--frames does not go with --script: a script runs to its last line"},
        {{"--script", "play.tovik", "--frames", "5"},
         "--frames does not go with --script: a script runs to its last line"},
        {{"--frames", "5"}, "--frames runs only with --headless or --screenshot"},
        {{"--gallery", "--frames", "5"}, "--frames runs only with --headless or --screenshot"},
        {{"--seed", "-3"},
         "--seed: expected a seed (a whole number from 0 to 4294967295), got '-3'"},
        {{"--seed"}, "unknown or incomplete option \"--seed\""},
        {{"--today", "2023-02-29"}, "--today: expected a date YYYY-MM-DD, got '2023-02-29'"},
        {{"--today", "15/06/2026"}, "--today: expected a date YYYY-MM-DD, got '15/06/2026'"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseCommandLine(c.arguments, "/default");
        // A refusal leaves the options empty and gives the reason. The hint to see --help is added
        // by main, so the texts here end without it.
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace tovik
