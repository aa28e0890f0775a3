/*
 * Guards the numbering of the sound table, which has gaps and negative values. The total count and
 * round trip cover the whole table, the pinned rows fix where its blocks lie, the skipped numbers
 * confirm the gaps, and the last test checks the runs that are reached by arithmetic. Adding a
 * sound means raising the count, and the pinned rows and gaps have to be revisited if it lands at
 * the end of a block.
 */
#include "src/enums/SoundName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "src/enums/tests/EnumTestSupport.h"

namespace tovik {
namespace {

TEST(SoundNameTest, NamesAll1548ValuesOnceAndEachRoundTrips) {
    // A size check is needed beside the round trip, which cannot notice an entry that is absent
    // from the table.
    EXPECT_EQ(EnumTable<SoundName>().size(), 1548u);
    ExpectEveryValueRoundTrips<SoundName>();
}

// The number is kept apart from the enumerator, so a row states the stored value independently of
// the table under test.
struct FixedSound {
    long long number;
    std::string_view name;
};

// Block ends, every jump and the name right after it: a dropped or inserted name shifts the
// numbers after it, which these catch.
TEST(SoundNameTest, BlockEndsAndJumpsKeepTheirNumbers) {
    const FixedSound fixed[] = {
        {-999, "NO_SOUND"},
        {-100, "MUSIC_GAME_BALLOONS"},
        {-92, "MUSIC_GAME_EGGS"},
        {0, "VO_GENERIC_SUCCESS"},
        {28, "VO_GENERIC_LETTER_Z"},
        {30, "VO_GENERIC_NUMBER_0"},
        {31, "VO_GENERIC_NUMBER_1"},
        {64, "VO_GENERIC_YOU_SAID"},
        {100, "VO_INTERFACE_HELP_ABC"},
        {111, "VO_INTERFACE_HELP_TRAIN"},
        {120, "VO_INTERFACE_REPORT_SINGING_ABC_SONG"},
        {121, "VO_INTERFACE_REPORT_MATCHING_LETTER_SHAPES"},
        {132, "VO_INTERFACE_REPORT_MATCHING_SHAPES_AND_PATTERNS"},
        {140, "VO_INTERFACE_LEARN_MORE_GAMES"},
        {141, "VO_INTERFACE_LEARN_MORE_EDIT_PROFILE"},
        {145, "VO_INTERFACE_ABOUT_TOVIK"},
        {200, "VO_ABC_TOUCH_SING_ALONG"},
        {229, "VO_ABC_SONG_Z"},
        {299, "VO_COUNTING_SONG_NOW_YOU_CAN"},
        {325, "VO_COUNTING_SONG_23"},
        {350, "VO_TEETER_SUCCESS"},
        {395, "VO_SAND_STAR_STOP"},
        {476, "VO_TOP_LETTER_SOUND"},
        {478, "VO_TOP_TAP_LETTERS"},
        {479, "VO_TOP_TOY_LOOKS_FUN"},
        {483, "VO_TOP_LISTEN"},
        {600, "VO_FACES_INTRO_A"},
        {643, "VO_FACES_POLAR_BRRR_PAGE_24_C"},
        {650, "VO_FACES_EARLY_BIRD_TITLE"},
        {651, "VO_FACES_EARLY_BIRD_PAGE_01_A"},
        {698, "VO_FACES_EARLY_BIRD_PAGE_25_B"},
        {700, "VO_FACES_MONKEY_SEE_TITLE"},
        {701, "VO_FACES_MONKEY_SEE_PAGE_01_A"},
        {842, "VO_FACES_EMOTION_WORRIED_FP"},
        {863, "VO_EGGS_MADE_ALL_HATCH"},
        {908, "VO_PREFLIGHT_SAY_HELLO"},
        {1000, "VO_VOCABULARY_ARMS"},
        {1891, "VO_VOCABULARY_GNAT"},
        {1900, "VO_RHYME_ROW_ROW_ROW_YOUR_BOAT"},
        {1903, "VO_SONG_SIX_LITTLE_DUCKS"},
        {1920, "VO_SONG_TRUCKS_PLANES_AND_TRAINS"},
        {2000, "SFX_VOCABULARY_TOILET"},
        {2094, "SFX_VOCABULARY_CELLO"},
        {2501, "SFX_GENERIC_MISTAKE"},
        {2503, "SFX_GENERIC_LETTER_A"},
        {2504, "SFX_GENERIC_LETTER_B"},
        {2528, "SFX_GENERIC_LETTER_Z"},
        {2600, "SFX_BALLOONS_POP"},
        {2604, "SFX_HARE_HOP"},
        {2628, "SFX_SAND_ARROW"},
    };
    for (const auto& [number, name] : fixed) {
        // Looking up in both directions tells a renamed sound from a moved one: the first check
        // starts from the name, the second from the number.
        EXPECT_EQ(EnumFromName<SoundName>(name), static_cast<SoundName>(number)) << name;
        EXPECT_EQ(EnumName(static_cast<SoundName>(number)), name);
    }
    // The leading minus is part of the number, so negative values can be written as numeric text
    // as well.
    EXPECT_EQ(EnumFromText<SoundName>("-999"), SoundName::NO_SOUND);
}

TEST(SoundNameTest, NumbersSkippedByAJumpOrBetweenBlocksAreNoSound) {
    // These lie directly beside pinned values or inside the gaps between them: 29 falls between 28
    // and 30, and 2629 follows the last pinned sound, 2628. A sound added in such a place makes
    // the lookup return a value.
    const long long skipped[] = {-998, -91, 29,  65,  112, 119,  133,
                                 139,  477, 644, 649, 699, 2502, 2629};
    for (const long long number : skipped) {
        EXPECT_EQ(EnumFromNumber<SoundName>(number), std::nullopt) << number;
    }
}

// Games turn a number or a letter into its sound by adding an offset, so these runs must stay
// unbroken.
TEST(SoundNameTest, SpokenNumbersAndLettersAreOffsetsFromTheirFirstValue) {
    for (int n = 0; n <= 20; ++n) {
        const auto sound = EnumFromName<SoundName>("VO_GENERIC_NUMBER_" + std::to_string(n));
        // ASSERT ends the test here, before the next line would dereference an empty optional.
        ASSERT_TRUE(sound.has_value()) << n;
        // Number n sits at 30 + n, so 0 is 30 and 20 is 50.
        EXPECT_EQ(EnumNumber(*sound), n + 30);
    }
    for (int index = 0; index < 26; ++index) {
        // Counts through the capitals by character code: index 0 gives "A" and index 25 gives "Z".
        const std::string letter(1, static_cast<char>('A' + index));
        const auto spoken = EnumFromName<SoundName>("VO_GENERIC_LETTER_" + letter);
        const auto sound = EnumFromName<SoundName>("SFX_GENERIC_LETTER_" + letter);
        ASSERT_TRUE(spoken.has_value() && sound.has_value()) << letter;
        // Spoken letters run from 3 for A to 3 + 25 = 28 for Z, and the letter effects from 2503
        // to 2528 in the same order.
        EXPECT_EQ(EnumNumber(*spoken), index + 3);
        EXPECT_EQ(EnumNumber(*sound), index + 2503);
    }
}

}  // namespace
}  // namespace tovik
