#include "app/tovik/CommandLine.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(CommandLineTest, ReadsTheOptions) {
    const auto parsed = ParseCommandLine(
        {"--headless", "--frames", "12", "--content", "/tmp/c", "--data-dir", "/tmp/d"},
        "/default");
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 12);
    EXPECT_EQ(parsed.options->contentDir, "/tmp/c");
    EXPECT_EQ(parsed.options->dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(ParseCommandLine({}, "/default").options->contentDir, "/default");
}

TEST(CommandLineTest, RejectsBadInputWithAReason) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--frames", "0"}, "--frames needs a whole number above 0, not \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number above 0, not \"12x\""},
        {{"--frames", "99999999999"}, "--frames needs a whole number above 0, not \"99999999999\""},
        {{"--frames"}, "unknown or incomplete option \"--frames\""},
        {{"--window"}, "unknown or incomplete option \"--window\""},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseCommandLine(c.arguments, "/default");
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace tovik
