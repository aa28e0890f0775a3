/*
 * Follows a song from its JSON score to the mixed clip: parsing, splitting the text into
 * syllables, singing them on a fake voice, and laying an accompaniment under the result. Pitches
 * are measured from the finished samples, so the singing test covers timing and tuning together.
 * The mixing test uses clips of four samples, small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/tovik-content/PitchEstimate.h"
#include "app/tovik-content/SongScore.h"
#include "app/tovik-content/SongSinger.h"
#include "app/tovik-content/tests/FakeSynthesizers.h"

namespace tovik::content::testing {
namespace {

using nlohmann::json;

// A score that fails to parse marks the test as failed but does not stop it: the caller goes on
// with an empty SongScore.
SongScore Score(const std::string& text) {
    std::string error;
    auto score = ParseSongScore(json::parse(text), error);
    EXPECT_TRUE(score) << error;
    return score.value_or(SongScore{});
}

TEST(SongScoreTest, AMalformedScoreNamesTheFieldAtFault) {
    const struct {
        const char* score;
        const char* fault;
    } cases[] = {
        {R"({"notes": [{"pitch": "C4", "beats": 1}], "tempo": 90})", "text:"},
        {R"({"text": "la", "notes": [{"pitch": "C4", "beats": 1}]})", "tempo:"},
        {R"({"text": "la", "notes": [], "tempo": 90})", "notes:"},
        {R"({"text": "la la", "notes": [{"pitch": "C4", "beats": 1}, {"pitch": "H4", "beats": 1}],
             "tempo": 90})",
         "notes[1].pitch: unknown note \"H4\""},
        {R"({"text": "la", "notes": [{"pitch": "C4", "beats": 0}], "tempo": 90})",
         "notes[0].beats:"},
        {R"({"text": "la", "notes": [{"pitch": "C4", "beats": 1}], "tempo": 90,
             "accompaniment": "piano"})",
         "accompaniment:"},
    };
    for (const auto& expected : cases) {
        std::string error;
        EXPECT_FALSE(ParseSongScore(json::parse(expected.score), error)) << expected.score;
        // Only the start of the message is pinned, so its wording may change as long as the field
        // comes first. Note indexes count from 0: "H4" is the second note and is reported as
        // notes[1].
        EXPECT_TRUE(error.starts_with(expected.fault)) << error;
    }
}

TEST(SongScoreTest, EveryWordAndEveryHyphenatedPartIsSungOnItsOwnNote) {
    // Punctuation stays with its syllable ("kle,"), while the outer spaces and the double space
    // yield no empty syllables.
    EXPECT_EQ(SungSyllables(" Twin-kle,  lit-tle star "),
              (std::vector<std::string>{"Twin", "kle,", "lit", "tle", "star"}));
}

TEST(SongSingerTest, EachSyllableSoundsAtItsNotesPitchOnItsBeat) {
    FakeVoice voice("singer", 180.0);
    const SongScore score = Score(R"({"text": "laaaa laaaa laaaa", "tempo": 120, "notes": [
        {"pitch": "C4", "beats": 1}, {"pitch": "E4", "beats": 1}, {"pitch": "G4", "beats": 2}]})");
    std::string error;
    const auto song = SingSong(voice, score.text, score, error);
    ASSERT_TRUE(song) << error;
    // At 120 beats a minute a beat lasts 0.5 s, so 1 + 1 + 2 beats make 2.0 s.
    EXPECT_EQ(song->samples.size(), static_cast<std::size_t>(2.0 * song->sampleRate));

    const struct {
        double fromSeconds;
        double hz;
    } notes[] = {{0.0, 261.63}, {0.5, 329.63}, {1.0, 392.0}};
    for (const auto& note : notes) {
        const auto from = song->samples.begin() + static_cast<long>(note.fromSeconds * 22050);
        // An eighth of a second, 2756 samples, stays well inside even the 0.5 s notes, so no
        // window reaches into the next pitch.
        const MonoClip sung{{from, from + 22050 / 8}, song->sampleRate};
        // A semitone is about 6 %, so a 3 % tolerance still tells neighbouring notes apart. A
        // window without a pitch counts as 0 Hz and fails.
        EXPECT_NEAR(EstimatePitch(sung).value_or(0.0), note.hz, 0.03 * note.hz)
            << "at " << note.fromSeconds << " s";
    }
    EXPECT_EQ(voice.TakeSpoken(), (std::vector<std::string>{"laaaa", "laaaa", "laaaa"}));
}

TEST(SongSingerTest, TheAccompanimentPlaysUnderTheVoiceAtTheVoicesRate) {
    const MonoClip voice{{0.5f, 0.5f, 0.5f, 0.5f}, 4};
    // Half the voice's rate and twice its length: each of its samples lasts two of the voice's.
    const MonoClip accompaniment{{0.25f, -0.25f, 0.75f, 0.25f}, 2};
    const MonoClip song = UnderVoice(voice, accompaniment);
    EXPECT_EQ(song.sampleRate, 4);
    // Four accompaniment samples at rate 2 last 2 s, which is 8 samples at rate 4: the song runs
    // on after the voice's 4 samples end. ASSERT stops here on a wrong size, because the lines
    // below index up to 7.
    ASSERT_EQ(song.samples.size(), 8u);
    EXPECT_FLOAT_EQ(song.samples[0], 0.75f);
    // Voice and accompaniment together never go past full scale.
    EXPECT_LE(*std::ranges::max_element(song.samples), 1.0f);
    EXPECT_GE(*std::ranges::min_element(song.samples), -1.0f);
    // The voice is over by now, so only the accompaniment's last sample, 0.25, is heard.
    EXPECT_NEAR(song.samples[7], 0.25f, 0.3f);

    const SongScore score = Score(R"({"text": "la", "tempo": 120,
        "notes": [{"pitch": "C4", "beats": 1}], "accompaniment": {"tempo": 120}})");
    // The accompaniment is kept as the JSON object it was given as, and stays null when the score
    // has none.
    EXPECT_EQ(score.accompaniment, json({{"tempo", 120}}));
    EXPECT_TRUE(Score(R"({"text": "la", "tempo": 120, "notes": [{"pitch": "C4", "beats": 1}]})")
                    .accompaniment.is_null());
}

}  // namespace
}  // namespace tovik::content::testing
