/*
 * Checks the rules that need no scene or frames: how a word splits into characters, how many turns
 * it gives, and which sound a wrong creature gets. The random generator is passed in with a fixed
 * seed, so each run draws the same sounds.
 */
#include "src/games/top/TopRules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace tovik {
namespace {

TEST(TopRulesTest, AWordGetsATurnPerCharacterAndLetterSoundWhicheverIsFewer) {
    struct Case {
        const char* word;
        std::size_t letterSounds;
        std::size_t turns;
        std::vector<std::string> characters;
    };
    // The turns are the smaller of the two counts. "pingüino" has 8 characters in 9 bytes and is
    // given 9 sounds, so it is the row where counting bytes would give 9 turns in place of 8.
    const Case cases[] = {
        {"cat", 3, 3, {"c", "a", "t"}},
        {"gato", 3, 3, {"g", "a", "t", "o"}},  // a Spanish word, English letter sounds
        {"sun", 5, 3, {"s", "u", "n"}},
        {"niño", 4, 4, {"n", "i", "ñ", "o"}},  // ñ is one letter in two bytes
        {"sofá", 4, 4, {"s", "o", "f", "á"}},
        {"melón", 5, 5, {"m", "e", "l", "ó", "n"}},
        {"pingüino", 9, 8, {"p", "i", "n", "g", "ü", "i", "n", "o"}},
        {"ñu", 0, 0, {"ñ", "u"}},
        {"", 3, 0, {}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(LetterTurns(row.letterSounds, row.word), row.turns) << row.word;
        EXPECT_EQ(WordCharacters(row.word), row.characters) << row.word;
    }
}

TEST(TopRulesTest, AWrongCreatureGetsAnyOtherSoundOfThePoolAndNothingWhenThereIsNone) {
    engine::Random random(7);
    const std::vector<SoundName> pool = {SoundName::SFX_GENERIC_LETTER_A,
                                         SoundName::SFX_GENERIC_LETTER_B,
                                         SoundName::SFX_GENERIC_LETTER_C};
    std::set<SoundName> drawn;
    // With two sounds to choose from, 200 draws are ample for both to turn up, so the set can be
    // compared with the exact answer.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(DistractorSound(pool, SoundName::SFX_GENERIC_LETTER_B, random));
    }
    EXPECT_EQ(drawn, (std::set<SoundName>{SoundName::SFX_GENERIC_LETTER_A,
                                          SoundName::SFX_GENERIC_LETTER_C}));

    // A pool of the right sound only, or of nothing, used to draw for ever.
    EXPECT_EQ(DistractorSound({SoundName::SFX_GENERIC_LETTER_B, SoundName::SFX_GENERIC_LETTER_B},
                              SoundName::SFX_GENERIC_LETTER_B, random),
              SoundName::NO_SOUND);
    // An empty pool ends the same way as one that holds only the right sound: NO_SOUND, without a
    // draw that cannot succeed.
    EXPECT_EQ(DistractorSound({}, SoundName::SFX_GENERIC_LETTER_B, random), SoundName::NO_SOUND);
}

}  // namespace
}  // namespace tovik
