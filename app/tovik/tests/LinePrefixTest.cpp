/*
 * Checks that a LinePrefix starts each line with its text, blank lines and lines split over
 * several writes included, until it is destroyed.
 */
#include "app/tovik/LinePrefix.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tovik {
namespace {

TEST(LinePrefixTest, EveryLineStartsWithThePrefixWhileItLives) {
    std::ostringstream stream;
    {
        const LinePrefix prefix(stream, "tovik: ");
        stream << "one\ntwo"
               << " halves\n\n";
        stream << "last" << std::flush;
    }
    stream << "\nafter\n";
    EXPECT_EQ(stream.str(), "tovik: one\ntovik: two halves\ntovik: \ntovik: last\nafter\n");
}

}  // namespace
}  // namespace tovik
