/*
 * Probes the edges of the lookups by number, name and content text, mostly with Emotion, whose
 * values run from 0 to 13. The cases concentrate on input that nearly matches, since the lookups
 * must reject it and not pick the closest value.
 */
#include "src/enums/EnumText.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string_view>

#include "src/enums/Enumerations.h"
#include "src/enums/tests/EnumTestSupport.h"

namespace tovik {
namespace {

TEST(EnumTextTest, BalanceTypeStartsAtRandomSoAZeroedLevelComparesQuantities) {
    EXPECT_EQ(EnumNumber(BalanceType::Random), -1);
    EXPECT_EQ(BalanceType{}, BalanceType::Quantity);
    EXPECT_EQ(EnumFromText<BalanceType>("-1"), BalanceType::Random);
}

TEST(EnumTextTest, NumbersThatAreNoValueHaveNoNameAndNoEnumerator) {
    // 4294967297 is 2^32 + 1: cut to 32 bits it would become 1 and pass for a real emotion.
    const long long unknown[] = {-1, 14, 4'294'967'297LL, LLONG_MIN, LLONG_MAX};
    for (const long long number : unknown) {
        EXPECT_EQ(EnumFromNumber<Emotion>(number), std::nullopt) << number;
    }
    EXPECT_EQ(EnumName(static_cast<Emotion>(14)), "");
    EXPECT_EQ(EnumName(static_cast<BalanceType>(-2)), "");
}

struct TextCase {
    std::string_view text;
    std::optional<Emotion> expected;
};

TEST(EnumTextTest, TextIsExactlyANumberOrExactlyAName) {
    // Partly numeric text fails because parsing must reach the end: "12.0" stops at the point and
    // "0x1" at the x. The twenty nines overflow long long, so the text is tried as a name and
    // matches none.
    const TextCase cases[] = {
        {"12", Emotion::Tired},
        {"0", Emotion::None},
        {"Happy", Emotion::Happy},
        {"Sick", Emotion::Sick},
        {" Happy", std::nullopt},
        {"Happy ", std::nullopt},
        {"happy", std::nullopt},
        {"HAPPY", std::nullopt},
        {"Hap", std::nullopt},
        {"Zzz", std::nullopt},
        {"", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"+12", std::nullopt},
        {"12.0", std::nullopt},
        {"0x1", std::nullopt},
        {"14", std::nullopt},
        {"4294967297", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(EnumFromText<Emotion>(text), expected) << '"' << text << '"';
    }
}

TEST(EnumTextTest, FromNameTakesNoNumbers) {
    // 1 is a valid Emotion number, so this shows that the lookup by name has no numeric fallback.
    EXPECT_EQ(EnumFromName<Emotion>("1"), std::nullopt);
}

}  // namespace
}  // namespace tovik
