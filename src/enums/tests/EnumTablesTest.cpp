/*
 * Holds the small enumerations to their expected sizes, numbers and spellings. A typed test runs
 * once per enumeration, compares the size of its name table with the count listed here and sends
 * its values through the lookups and back. A second test pins the first and last number of each
 * enumeration to a name. A deliberate new value therefore needs its count changed here, and its
 * end row too if it becomes the first or last.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "src/enums/CatalogueEnums.h"
#include "src/enums/Enumerations.h"
#include "src/enums/Gender.h"
#include "src/enums/tests/EnumTestSupport.h"

namespace tovik {
namespace {

// Typed tests are parametrised by types alone, so the expected count travels as a template
// argument beside the enumeration.
template <class E, std::size_t Count>
struct Table {
    using Enum = E;
    static constexpr std::size_t kCount = Count;
};

template <class T>
class EnumTableTest : public ::testing::Test {};

using AllTables =
    ::testing::Types<Table<MenuType, 20>, Table<Emotion, 14>, Table<BalanceType, 3>,
                     Table<CreatureType, 6>, Table<SoundType, 3>, Table<RhymeAgeGroup, 7>,
                     Table<Rhyme, 25>, Table<Alliteration, 29>, Table<GameSkill, 15>,
                     Table<GameGroup, 3>, Table<GameTarget, 9>, Table<LevelCategory, 13>,
                     Table<Gender, 3>, Table<SystemLanguage, 2>>;
TYPED_TEST_SUITE(EnumTableTest, AllTables);

TYPED_TEST(EnumTableTest, NamesEveryValueOnceAndRoundTrips) {
    using E = typename TypeParam::Enum;
    // The round trip walks only the entries that are present, so a missing one shows up in this
    // count alone.
    EXPECT_EQ(EnumTable<E>().size(), TypeParam::kCount);
    ExpectEveryValueRoundTrips<E>();
}

template <NamedEnum E>
std::string_view NameOfNumber(long long number) {
    // An unknown number gives an empty name, so a lost value is reported as a failed comparison
    // and an empty optional is not dereferenced.
    const auto value = EnumFromNumber<E>(number);
    return value ? EnumName(*value) : std::string_view{};
}

struct FixedValue {
    // A plain function pointer hides the enumeration's type, which lets rows for different
    // enumerations share one array.
    std::string_view (*nameOfNumber)(long long);
    long long number;
    std::string_view name;
};

// With the counts above and strictly ascending values, the two ends of each enumeration pin
// every number in between.
TEST(EnumTableTest, EndsKeepTheNumbersAndSpellingsContentUses) {
    // MenuType shows how the pinning works: 20 strictly ascending values from 0 to 19 leave no
    // number free, so none can be skipped.
    const FixedValue fixed[] = {
        {NameOfNumber<MenuType>, 0, "Main"},
        {NameOfNumber<MenuType>, 19, "Quiz"},
        {NameOfNumber<Emotion>, 0, "None"},
        {NameOfNumber<Emotion>, 13, "Sick"},
        {NameOfNumber<BalanceType>, -1, "Random"},
        {NameOfNumber<BalanceType>, 1, "Shape"},
        {NameOfNumber<CreatureType>, 0, "Clam"},
        {NameOfNumber<CreatureType>, 5, "Snail"},
        {NameOfNumber<SoundType>, 0, "Music"},
        {NameOfNumber<SoundType>, 2, "VO"},
        {NameOfNumber<RhymeAgeGroup>, 0, "AGES_0_1"},
        {NameOfNumber<RhymeAgeGroup>, 6, "SING_4_5"},
        {NameOfNumber<Rhyme>, 0, "None"},
        {NameOfNumber<Rhyme>, 24, "OW"},
        {NameOfNumber<Alliteration>, 0, "None"},
        {NameOfNumber<Alliteration>, 28, "WA"},
        {NameOfNumber<GameSkill>, 0, "IdentifyingEmotions"},
        {NameOfNumber<GameSkill>, 14, "Quiz"},
        {NameOfNumber<GameGroup>, 0, "LANGUAGE_AND_LITERACY"},
        {NameOfNumber<GameGroup>, 2, "SOCIAL_AND_EMOTIONAL_DEVELOPMENT"},
        {NameOfNumber<GameTarget>, 0, "NAMING_AND_MATCHING_LETTER_SHAPES"},
        {NameOfNumber<GameTarget>, 8, "DEVELOPING_EMOTIONAL_WELL_BEING"},
        {NameOfNumber<LevelCategory>, 0, "None"},
        {NameOfNumber<LevelCategory>, 12, "Rhymes"},
        {NameOfNumber<Gender>, 0, "Undefined"},
        {NameOfNumber<Gender>, 2, "Female"},
        {NameOfNumber<SystemLanguage>, 10, "English"},
        {NameOfNumber<SystemLanguage>, 34, "Spanish"},
    };
    for (const auto& [nameOfNumber, number, name] : fixed) {
        EXPECT_EQ(nameOfNumber(number), name) << number;
    }
}

}  // namespace
}  // namespace tovik
