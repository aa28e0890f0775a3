/*
 * Pins down how sixteen bytes become a version 4 UUID string, and checks that freshly made ids
 * pass IsProfileId and do not repeat.
 */
#include "src/menus/RandomUuid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "src/profiles/ProfileId.h"

namespace tovik {
namespace {

TEST(RandomUuidTest, TheVersionAndVariantBitsAreForcedOntoTheBytes) {
    std::array<std::uint8_t, 16> bytes{};
    EXPECT_EQ(FormatRandomUuid(bytes), "00000000-0000-4000-8000-000000000000");
    bytes.fill(0xFF);
    EXPECT_EQ(FormatRandomUuid(bytes), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    for (std::uint8_t i = 0; i < 16; ++i) {
        // The bytes run 0x00, 0x11 up to 0xff: byte 6 turns from 0x66 into 0x46, while byte 8,
        // 0x88, already starts with the bits 10.
        bytes[i] = static_cast<std::uint8_t>(i * 17);
    }
    EXPECT_EQ(FormatRandomUuid(bytes), "00112233-4455-4677-8899-aabbccddeeff");
}

TEST(RandomUuidTest, NewIdsAreProfileIdsOfVersionFourAndDiffer) {
    std::set<std::string> ids;
    for (int i = 0; i < 32; ++i) {
        const std::string id = MakeRandomUuid();
        ASSERT_TRUE(IsProfileId(id)) << id;
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 32u);
}

}  // namespace
}  // namespace tovik
