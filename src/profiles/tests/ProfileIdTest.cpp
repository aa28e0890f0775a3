/*
 * Runs IsProfileId over a table of strings, so that the one accepted spelling is pinned down by
 * its near misses.
 */
#include "src/profiles/ProfileId.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

// The path case and the one with a slash are 36 characters long, as a valid id is, so a check of
// length alone would let them through.
TEST(ProfileIdTest, OnlyTheLowercaseHyphenatedUuidFormIsAProfileId) {
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {"3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b13", true},
        {"00000000-0000-0000-0000-000000000000", true},
        {"3F2B8C1E-9D4A-4E7B-8A61-0C5D2E9F7B13", false},
        {"{3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b13}", false},
        {"3f2b8c1e9d4a4e7b8a610c5d2e9f7b13", false},
        {"3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b1", false},
        {"3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b133", false},
        {"3f2b8c1e9-d4a-4e7b-8a61-0c5d2e9f7b13", false},
        {"3f2b8c1g-9d4a-4e7b-8a61-0c5d2e9f7b13", false},
        {"../../../../../../../../../tmp/x.txt", false},
        {"3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f/b13", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsProfileId(c.id), c.valid) << c.id;
    }
}

}  // namespace
}  // namespace tovik
