/*
 * Checks the recipe synthesizer from the outside: JSON recipes go through RenderRecipe, and the
 * samples that come back are measured instead of being compared with stored audio. Pitch is read
 * by counting rising zero crossings, loudness by the peak in a short window, and the smoothness of
 * a loop by the step from its last sample to its first. A second group feeds faulty recipes,
 * paired by index with the error text each must produce. The last group loads the shipped recipes,
 * compares their keys with the sound names of the enumeration and renders them all, so adding a
 * sound name or a recipe can make it fail.
 */
#include "app/tovik-content/synth/RecipeSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/tovik-content/synth/NoteText.h"
#include "src/enums/SoundName.h"

namespace tovik::content {
namespace {

using nlohmann::json;

// Renders a recipe that is expected to be valid. The checks on the error are non-fatal, because a
// function that returns a value cannot use ASSERT, so the calling test goes on after a failure.
RenderedSound Render(const std::string& text) {
    std::string error;
    auto sound = RenderRecipe(json::parse(text), error);
    EXPECT_TRUE(sound.has_value()) << error;
    EXPECT_EQ(error, "");
    // A refused recipe yields an empty sound here, so tests that index samples or call back()
    // first assert the sample count.
    return sound.value_or(RenderedSound{});
}

// Sign changes from below zero to zero or above, in samples [from, to).
int RisingCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    // Counting one crossing per cycle gives the frequency: crossings divided by the window's
    // length in seconds. The end `to` must not exceed the number of samples.
    int crossings = 0;
    // Starts at 1 at the earliest because it reads the sample before. For a later window that
    // sample lies in the window before it, so adjacent windows neither miss nor double a crossing
    // on their border.
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            ++crossings;
        }
    }
    return crossings;
}

// The highest absolute sample within `seconds` ± 5 ms.
double PeakAround(const RenderedSound& sound, double seconds) {
    // Signed arithmetic on purpose: close to the start of the sound, centre minus half can go
    // below zero, which an unsigned index would turn into a huge one.
    const auto centre = static_cast<long long>(seconds * sound.sampleRate);
    // 1/200 of a second: 220 samples at 44100 Hz and 110 at 22050 Hz. The window of about 10 ms
    // spans at least half a cycle of a tone from 50 Hz up, so it meets a crest and follows the
    // envelope, not the wave.
    const long long half = sound.sampleRate / 200;
    double peak = 0.0;
    // The window is clipped to the sound; one that lies wholly outside it gives 0.
    for (long long i = std::max(0LL, centre - half);
         i < std::min<long long>(sound.samples.size(), centre + half); ++i) {
        peak = std::max(peak, static_cast<double>(std::abs(sound.samples[i])));
    }
    return peak;
}

// The largest jump between neighbouring samples, 0 when there are fewer than two. It gives the
// scale by which a loop's join is judged, and a value above zero shows that a sound is not
// constant.
double LargestStep(const std::vector<float>& samples) {
    double largest = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
    }
    return largest;
}

// The jump a player makes when it goes from the last sample back to the first. The samples must
// not be empty, since front() and back() are undefined then.
double JoinStep(const std::vector<float>& samples) {
    return std::abs(samples.back() - samples.front());
}

// With attack and release at 0 the tone keeps its full volume from end to end, so the crossings of
// the whole sound can be counted. The tolerance of 1 is for the cycle at the edge: a sine that
// starts at zero has no sample below zero before its first rise.
TEST(RecipeSynthTest, ASineRendersItsLengthAndItsFrequency) {
    const auto sound = Render(R"({"duration": 1.0, "layers": [
        {"wave": "sine", "frequency": 440, "volume": 0.5, "attack": 0, "release": 0}]})");
    EXPECT_EQ(sound.sampleRate, 44100);
    ASSERT_EQ(sound.samples.size(), 44100u);
    EXPECT_NEAR(RisingCrossings(sound.samples, 0, sound.samples.size()), 440, 1);
    EXPECT_NEAR(PeakAround(sound, 0.5), 0.5, 0.01);

    // At half the rate, 0.5 s makes 11025 samples, and 1000 Hz still gives 500 cycles: the pitch
    // must follow seconds, not samples.
    const auto low = Render(R"({"duration": 0.5, "sampleRate": 22050, "layers": [
        {"wave": "sine", "frequency": 1000, "attack": 0, "release": 0}]})");
    EXPECT_EQ(low.sampleRate, 22050);
    ASSERT_EQ(low.samples.size(), 11025u);
    EXPECT_NEAR(RisingCrossings(low.samples, 0, low.samples.size()), 500, 1);
}

TEST(RecipeSynthTest, TheEnvelopeRisesStraightThroughItsAttackAndFallsAwayInItsRelease) {
    // The layer is held for 0.5 s and released over 0.3 s, so it ends at 0.8 s and leaves 0.2 s of
    // silence before the sound's own end.
    const auto sound = Render(R"({"duration": 1.0, "layers": [{"wave": "sine",
        "frequency": 1000, "volume": 0.8, "attack": 0.2, "length": 0.5, "release": 0.3}]})");
    ASSERT_EQ(sound.samples.size(), 44100u);
    // The window reaches to 0.01 s, where the attack stands at 0.8 × 0.01 / 0.2 = 0.04, just under
    // the limit.
    EXPECT_LT(PeakAround(sound, 0.005), 0.05);
    // A quarter of the attack gives a quarter of the volume, 0.2. The peak is taken at the late
    // edge of the window, 0.055 s, where the level is already 0.22, hence the tolerance of 0.03 on
    // the slope against 0.01 on the flat part.
    EXPECT_NEAR(PeakAround(sound, 0.05), 0.2, 0.03);
    EXPECT_NEAR(PeakAround(sound, 0.1), 0.4, 0.03);
    EXPECT_NEAR(PeakAround(sound, 0.15), 0.6, 0.03);
    EXPECT_NEAR(PeakAround(sound, 0.3), 0.8, 0.01);
    EXPECT_NEAR(PeakAround(sound, 0.45), 0.8, 0.01);
    // The release is curved: a quarter of the way down the level is (3/4)^2 of the full one.
    EXPECT_NEAR(PeakAround(sound, 0.575), 0.8 * 0.5625, 0.04);
    EXPECT_GT(PeakAround(sound, 0.6), PeakAround(sound, 0.7));
    EXPECT_GT(PeakAround(sound, 0.7), PeakAround(sound, 0.78));
    EXPECT_LT(PeakAround(sound, 0.85), 1e-6);
    // Exactly zero: nothing sounds after 0.8 s, so no residue is accepted at the end.
    EXPECT_EQ(sound.samples.back(), 0.0f);
}

TEST(RecipeSynthTest, AnUnheldLayerEndsWithTheSoundAndDecaysToItsSustain) {
    // Without a length the layer is held until its release just fits: 1.0 - 0.2 = 0.8 s. The
    // recipe leaves the volume out too; the expected values rest on a full level of 0.5, which a
    // sustain of 0.25 brings down to 0.125.
    const auto sound = Render(R"({"duration": 1.0, "layers": [{"wave": "sine",
        "frequency": 500, "attack": 0, "decay": 0.2, "sustain": 0.25, "release": 0.2}]})");
    EXPECT_NEAR(PeakAround(sound, 0.01), 0.5, 0.06);
    EXPECT_NEAR(PeakAround(sound, 0.5), 0.125, 0.01);
    // 0.85 s lies inside the release, so the level must be below the sustain but not yet zero.
    EXPECT_GT(PeakAround(sound, 0.85), 0.0);
    EXPECT_LT(PeakAround(sound, 0.85), PeakAround(sound, 0.7));
    EXPECT_LT(std::abs(sound.samples.back()), 1e-4);
}

TEST(RecipeSynthTest, ASweepRisesFromItsFrequencyToItsTarget) {
    const auto sound = Render(R"({"duration": 1.0, "layers": [{"wave": "sine",
        "frequency": 200, "sweepTo": 800, "attack": 0, "release": 0}]})");
    // A tenth of a second at 44100 Hz, so crossings × 10 is the mean frequency of a window.
    const std::size_t tenth = 4410;
    const int first = RisingCrossings(sound.samples, 0, tenth);
    const int last =
        RisingCrossings(sound.samples, sound.samples.size() - tenth, sound.samples.size());
    // The averages in these two lines are those of a sweep by equal ratios, 200 × 4^t: it spends
    // more time at the low end than a straight line, which would average 230 Hz and 770 Hz.
    EXPECT_NEAR(first, 21, 2);  // about 214 Hz on average over the first tenth
    EXPECT_NEAR(last, 75, 2);   // about 750 Hz over the last
    int previous = 0;
    // Checks ten adjacent windows: the end values alone would not reveal a dip on the way up.
    for (std::size_t from = 0; from + tenth <= sound.samples.size(); from += tenth) {
        const int crossings = RisingCrossings(sound.samples, from, from + tenth);
        EXPECT_GE(crossings, previous);
        previous = crossings;
    }
}

TEST(RecipeSynthTest, AFrequencyCurveGoesUpAndDownAgain) {
    const auto sound = Render(R"({"duration": 0.6, "layers": [{"wave": "sine",
        "frequency": [[0, 300], [0.3, 900], [0.6, 300]], "attack": 0, "release": 0}]})");
    // The three windows are 50 ms long, and the middle one is centred on the curve's top at 0.3 s
    // (sample 13230). At a steady 300 Hz a window would hold 15 cycles and at 900 Hz 45, which
    // leaves room for the factor of 2 although the pitch moves within each window.
    const int start = RisingCrossings(sound.samples, 0, 2205);
    const int middle = RisingCrossings(sound.samples, 12127, 14332);
    const int end =
        RisingCrossings(sound.samples, sound.samples.size() - 2205, sound.samples.size());
    EXPECT_GT(middle, 2 * start);
    EXPECT_GT(middle, 2 * end);
}

TEST(RecipeSynthTest, NoiseIsTheSameOnEveryRenderAndChangesWithTheSeed) {
    // One filtered noise layer and one with jittered repetitions, so that the noise, the start
    // times and the volumes all depend on the seed.
    const std::string recipe = R"({"duration": 0.5, "seed": 7, "layers": [{"wave": "noise",
        "filter": {"bandpass": 1200, "q": 2}}, {"wave": "noise", "frequency": 300,
        "repeat": {"count": 5, "every": 0.08, "jitter": 0.02, "volumeJitter": 0.5}}]})";
    const auto first = Render(recipe);
    const auto second = Render(recipe);
    ASSERT_EQ(first.samples.size(), 22050u);
    // Compares sample for sample without a tolerance: a render must not depend on anything but its
    // recipe.
    EXPECT_EQ(first.samples, second.samples);
    // Two silent renders would be equal as well, so this makes sure there is noise to compare.
    EXPECT_GT(LargestStep(first.samples), 0.01);

    auto reseeded = json::parse(recipe);
    reseeded["seed"] = 8;
    std::string error;
    const auto other = RenderRecipe(reseeded, error);
    ASSERT_TRUE(other) << error;
    EXPECT_NE(other->samples, first.samples);
}

TEST(RecipeSynthTest, ARepeatedLayerSoundsEachTime) {
    const auto sound = Render(R"({"duration": 1.0, "layers": [{"wave": "sine",
        "frequency": 800, "attack": 0.001, "decay": 0.05, "sustain": 0, "release": 0.01,
        "repeat": {"count": 4, "every": 0.25}}]})");
    // A hit has fallen silent after its attack and decay, 0.051 s, because its sustain is 0. It is
    // looked for 6 ms after each onset, when the attack is over, and must be gone 150 ms after it,
    // well before the next onset.
    for (const double onset : {0.0, 0.25, 0.5, 0.75}) {
        EXPECT_GT(PeakAround(sound, onset + 0.006), 0.3) << onset;
        EXPECT_LT(PeakAround(sound, onset + 0.15), 1e-6) << onset;
    }
}

TEST(RecipeSynthTest, AMusicLoopLastsItsBeatsAndItsEndJoinsItsStart) {
    // The first two tracks last 8 beats and the noise track only 2, so it goes round four times
    // within the loop.
    const auto sound = Render(R"({"tempo": 120, "loop": true, "tracks": [
        {"instrument": {"wave": "triangle", "volume": 0.4, "decay": 0.2, "sustain": 0.5,
                        "release": 0.4},
         "notes": "C4:1 E4:1 G4:1 C5:1 | G4:2 E4+G4:2"},
        {"instrument": {"wave": "sine", "volume": 0.3, "release": 0.5}, "notes": "C3:4 G2:4"},
        {"instrument": {"wave": "noise", "volume": 0.1, "decay": 0.04, "sustain": 0},
         "notes": "x:1/2 x:1/2 x:1"}]})");
    // 8 beats at 120 beats a minute: 4 s.
    ASSERT_EQ(sound.samples.size(), 4u * 44100u);
    // The last chord's release rings on into the start of the loop.
    EXPECT_GT(PeakAround(sound, 0.005), 0.05);
    // The release that runs past the end is carried over to the start. If it were cut off at the
    // end, the join would be a jump from a sounding chord to the loop's first samples.
    EXPECT_LT(JoinStep(sound.samples), 0.02);
}

TEST(RecipeSynthTest, AShortTrackRepeatsThroughTheBeatsOfTheLoop) {
    // Here `beats` sets the length: 4 beats at 60 a minute are 4 s, and the one-beat track fills
    // them by playing four times. The note x gives no pitch of its own, so the instrument's 1000
    // Hz is used.
    const auto sound = Render(R"({"tempo": 60, "beats": 4, "loop": true, "tracks": [
        {"instrument": {"wave": "sine", "frequency": 1000, "decay": 0.1, "sustain": 0},
         "notes": "x:1"}]})");
    ASSERT_EQ(sound.samples.size(), 4u * 44100u);
    for (const double beat : {0.0, 1.0, 2.0, 3.0}) {
        EXPECT_GT(PeakAround(sound, beat + 0.01), 0.3) << beat;
        EXPECT_LT(PeakAround(sound, beat + 0.5), 1e-6) << beat;
    }
}

TEST(RecipeSynthTest, AnEffectWithTracksLastsUntilItsLastNoteHasRungOut) {
    const auto sound = Render(R"({"tempo": 120, "tracks": [
        {"instrument": {"wave": "sine", "release": 0.25}, "notes": "C5:1/2 E5:1/2 G5:1"}]})");
    // Two beats of notes (1 s), then the release of the last note.
    EXPECT_EQ(sound.samples.size(), static_cast<std::size_t>(1.25 * 44100));
    // C5 lasts half a beat, 0.25 s or 11025 samples, so this window holds it alone: 523 × 0.25 is
    // about 131 cycles.
    EXPECT_NEAR(RisingCrossings(sound.samples, 0, 11025), 131, 3);      // C5 523 Hz
    // G5 starts at 0.5 s, but the release of E5 rings until 0.75 s. The window starts at 0.8 s to
    // miss it and lasts 0.2 s: 784 × 0.2 is about 157 cycles.
    EXPECT_NEAR(RisingCrossings(sound.samples, 35280, 44100), 157, 3);  // G5 784 Hz
}

TEST(RecipeSynthTest, AnEchoRepeatsTheSoundQuieter) {
    const auto sound = Render(R"({"duration": 1.0, "echo": {"delay": 0.3, "feedback": 0.5},
        "layers": [{"wave": "sine", "frequency": 600, "volume": 0.8, "attack": 0.001,
                    "decay": 0.05, "sustain": 0, "release": 0.01}]})");
    // The hit is over after about 0.05 s, far less than the delay of 0.3 s, so the echoes do not
    // overlap and each peak shows one power of the feedback: 0.5, then 0.25.
    EXPECT_NEAR(PeakAround(sound, 0.3 + 0.006), 0.5 * PeakAround(sound, 0.006), 0.05);
    EXPECT_NEAR(PeakAround(sound, 0.6 + 0.006), 0.25 * PeakAround(sound, 0.006), 0.05);
}

TEST(RecipeSynthTest, AnEchoInALoopWrapsAroundItsStart) {
    const auto sound = Render(R"({"duration": 1.0, "loop": true,
        "echo": {"delay": 0.6, "feedback": 0.5},
        "layers": [{"wave": "sine", "frequency": 600, "volume": 0.8, "attack": 0.001,
                    "decay": 0.05, "sustain": 0, "release": 0.01}]})");
    ASSERT_EQ(sound.samples.size(), 44100u);
    // The second echo, 1.2 s after the hit, comes round to 0.2 s, half as loud as the first.
    EXPECT_GT(PeakAround(sound, 0.206), 0.05);
    // Both places are 6 ms after an echo's onset, the same point of the envelope, so the ratio of
    // the peaks is the feedback alone.
    EXPECT_NEAR(PeakAround(sound, 0.206), 0.5 * PeakAround(sound, 0.606), 0.01);
    EXPECT_LT(JoinStep(sound.samples), 0.02);
}

TEST(RecipeSynthTest, AMixThatWouldClipIsScaledIntoRangeAndPeakSetsTheLevel) {
    // The two layers could add up to 4, far out of range. The upper limit alone would also pass
    // for a silent or needlessly quiet mix, so the peak must come close to 1 too.
    const auto loud = Render(R"({"duration": 0.2, "layers": [
        {"wave": "square", "frequency": 200, "volume": 2}, {"wave": "saw", "frequency": 300,
         "volume": 2}]})");
    double highest = 0.0;
    for (const float sample : loud.samples) {
        highest = std::max(highest, static_cast<double>(std::abs(sample)));
    }
    EXPECT_LE(highest, 1.0);
    EXPECT_GT(highest, 0.99);

    // A given peak scales upwards as well: a layer with a volume of 0.1 has to come out at 0.25.
    const auto quiet = Render(R"({"duration": 0.2, "peak": 0.25, "layers": [
        {"wave": "sine", "frequency": 200, "volume": 0.1}]})");
    EXPECT_NEAR(PeakAround(quiet, 0.1), 0.25, 0.01);
}

TEST(RecipeSynthTest, NotesReadNamesOctavesChordsAndFractions) {
    EXPECT_NEAR(*synth::NoteFrequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(*synth::NoteFrequency("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(*synth::NoteFrequency("F#3"), 184.9972, 1e-3);
    EXPECT_NEAR(*synth::NoteFrequency("Bb5"), 932.3275, 1e-3);
    // A refused name gives an empty result, not a frequency of 0: H is not a note letter here, and
    // C9 lies above the octaves that are accepted.
    EXPECT_FALSE(synth::NoteFrequency("H4"));
    EXPECT_FALSE(synth::NoteFrequency("C9"));

    std::string error;
    // The bar line is only a separator, so this text has four notes. They start at beats 0, 1, 3
    // and 3 1/3, as each one begins where the one before it ends.
    const auto notes = synth::ParseNotes("C4 | E4+G4:2 R:1/3 x:0.5", error);
    ASSERT_TRUE(notes) << error;
    ASSERT_EQ(notes->size(), 4u);
    // A note without a length lasts one beat.
    EXPECT_EQ((*notes)[0].beats, 1.0);
    EXPECT_EQ((*notes)[1].pitches.size(), 2u);
    EXPECT_EQ((*notes)[1].startBeat, 1.0);
    // A rest has no pitches at all but still takes up its beats, while x has the single pitch 0.
    // Code that reads notes must keep the two apart.
    EXPECT_TRUE((*notes)[2].pitches.empty());
    EXPECT_NEAR((*notes)[2].beats, 1.0 / 3.0, 1e-12);
    EXPECT_EQ((*notes)[3].pitches, std::vector<double>{0.0});
    EXPECT_NEAR((*notes)[3].startBeat, 3.0 + 1.0 / 3.0, 1e-12);
}

TEST(RecipeSynthTest, TheExamplesOfTheHeaderRender) {
    const auto pop = Render(R"({"duration": 0.3, "layers": [
        {"wave": "noise", "volume": 0.8, "attack": 0.001, "decay": 0.08, "sustain": 0,
         "filter": {"lowpass": 6000, "to": 800}},
        {"wave": "sine", "frequency": 180, "sweepTo": 60, "volume": 0.4, "decay": 0.1,
         "sustain": 0}]})");
    EXPECT_EQ(pop.samples.size(), static_cast<std::size_t>(0.3 * 44100));
    EXPECT_GT(PeakAround(pop, 0.01), 0.2);
    EXPECT_LT(PeakAround(pop, 0.25), 1e-3);

    // The melody has 8 beats and the bass 4, which therefore plays twice: 8 beats at 120 a minute
    // make 4 s.
    const auto loop = Render(R"({"tempo": 120, "loop": true, "tracks": [
        {"instrument": {"wave": "triangle", "decay": 0.3, "sustain": 0.3, "release": 0.1},
         "notes": "C5:1 E5:1 G5:2 | A5:1 G5:1 E5:2"},
        {"instrument": {"wave": "sine", "volume": 0.4}, "notes": "C3:2 G2:2", "gate": 0.8}]})");
    EXPECT_EQ(loop.samples.size(), 4u * 44100u);
    EXPECT_LT(JoinStep(loop.samples), 0.02);
}

// Holds plain pointers and owns no text, so both strings must outlive the test run; they come from
// a static vector and from string literals.
struct InvalidRecipe {
    const char* recipe;
    const char* error;  // the start of the expected error text
};

// GoogleTest finds this function through the namespace of its argument and uses it to show a
// parameter. It must stay in the namespace of InvalidRecipe, or a failing case is printed as raw
// bytes.
void PrintTo(const InvalidRecipe& invalid, std::ostream* out) {
    *out << invalid.recipe << " → " << invalid.error;
}

class InvalidRecipeTest : public ::testing::TestWithParam<InvalidRecipe> {};

TEST_P(InvalidRecipeTest, IsRefusedWithAnErrorNamingTheField) {
    std::string error;
    // json::parse throws on malformed text, so the recipes in the table must be valid JSON and be
    // wrong only in their content.
    const auto sound = RenderRecipe(json::parse(GetParam().recipe), error);
    EXPECT_FALSE(sound.has_value());
    // Compares only as much of the error as the table gives, so long messages, such as those that
    // list the known fields, may be shortened there. An error shorter than expected simply
    // compares unequal.
    EXPECT_EQ(error.substr(0, std::string(GetParam().error).size()), GetParam().error)
        << "whole error: " << error;
}

constexpr const char* kSine = R"({"wave": "sine", "frequency": 440})";

// Wraps one or more layers, joined by commas, into a recipe: Layers(kSine) gives {"duration": 1,
// "layers": [{"wave": "sine", "frequency": 440}]}. Passing `fields` replaces the default, so a
// case about another field has to repeat the duration to avoid failing for lack of it.
std::string Layers(const std::string& layers, const std::string& fields = R"("duration": 1)") {
    return "{" + fields + R"(, "layers": [)" + layers + "]}";
}

// The faulty recipes, in the same order as kInvalidErrors. A new case goes at the same position in
// both tables; otherwise the cases after it are matched with the wrong error.
const std::vector<std::string>& InvalidTexts() {
    // Static and const, because InvalidRecipes() hands out pointers into these strings that are
    // used long after the call.
    static const std::vector<std::string> texts = [] {
        const std::string sine = kSine;
        return std::vector<std::string>{
            "[1, 2]",
            Layers(sine + R"(, {"wave": "sqare", "frequency": 440})"),
            Layers(R"({"wave": 3})"),
            Layers(R"({"frequency": 440})"),
            Layers(R"({"wave": "sine"})"),
            Layers(R"({"wave": "sine", "frequency": 440, "volum": 0.5})"),
            R"({"layers": [{"wave": "sine", "frequency": 440}]})",
            Layers(sine, R"("duration": -1)"),
            Layers(sine, R"("duration": 90)"),
            Layers(sine, R"("duration": 1, "sampleRate": 48000)"),
            Layers(sine, R"("duration": 1, "loop": "yes")"),
            Layers(sine, R"("duration": 1, "seed": -1)"),
            Layers(sine, R"("duration": 1, "seed": 1.5)"),
            Layers(sine, R"("duration": 1, "tempo": 100)"),
            Layers(sine, R"("duration": 1, "echo": {"delay": 0.2, "feedback": 1})"),
            Layers(sine, R"("duration": 1, "peak": 0)"),
            Layers(sine, R"("duration": 1, "durration": 2)"),
            R"({"duration": 1})",
            Layers(R"({"wave": "sine", "frequency": 30000})"),
            Layers(R"({"wave": "sine", "frequency": 12000})",
                   R"("duration": 1, "sampleRate": 22050)"),
            Layers(R"({"wave": "sine", "frequency": [[0, 200], [0.5, 400], [0.2, 300]]})"),
            Layers(R"({"wave": "sine", "frequency": [[0, 200], 300]})"),
            Layers(R"({"wave": "sine", "frequency": [[0, 200], [1, 400]], "sweepTo": 300})"),
            Layers(R"({"wave": "noise", "sweepTo": 300})"),
            Layers(R"({"wave": "sine", "frequency": 440, "sustain": 2})"),
            Layers(R"({"wave": "sine", "frequency": 440, "attack": "fast"})"),
            Layers(R"({"wave": "sine", "frequency": 440, "vibrato": {"rate": 5}})"),
            Layers(R"({"wave": "square", "frequency": 440, "fm": {"ratio": 2, "index": 1}})"),
            Layers(R"({"wave": "saw", "frequency": 440, "harmonics": [1, 0.5]})"),
            Layers(R"({"wave": "sine", "frequency": 440, "harmonics": [1, 1.5]})"),
            Layers(R"({"wave": "sine", "frequency": 440, "duty": 0.3})"),
            Layers(R"({"wave": "noise", "filter": {"q": 2}})"),
            Layers(R"({"wave": "noise", "filter": {"lowpass": 500, "highpass": 100}})"),
            Layers(R"({"wave": "noise", "filter": [{"lowpass": 500}, {"bandpass": -3}]})"),
            Layers(R"({"wave": "noise", "repeat": {"count": 0, "every": 0.1}})"),
            Layers(R"({"wave": "noise", "repeat": {"count": 3}})"),
            R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4:1 H4:1"}]})",
            R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4:0"}]})",
            R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "  | "}]})",
            R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}}]})",
            R"({"tempo": 120, "tracks": [{"notes": "C4"}]})",
            R"({"tracks": [{"instrument": {"wave": "sine"}, "notes": "C4"}]})",
            R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4:8"},
                                         {"instrument": {"wave": "sine"}, "notes": "C4:3"}]})",
            R"({"tempo": 120, "loop": true, "duration": 4,
                "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4:8"}]})",
            R"({"tempo": 120, "tracks": [{"instrument": {"layers": [{"wave": "sine"},
                {"wave": "triangle", "decay": -1}]}, "notes": "C4"}]})",
            R"({"tempo": 60, "loop": true, "tracks": [{"instrument": {"wave": "sine"},
                "notes": "C4:100"}]})",
        };
    }();
    return texts;
}

// Entry i is the start of the error for text i. Indices in a field's path count from 0 but notes
// count from 1, so the second note is "note 2". The highest frequency is half the sample rate:
// 22050 by default and 11025 for the recipe at 22050 Hz.
const char* const kInvalidErrors[] = {
    "recipe: must be a JSON object",
    "layers[1].wave: unknown wave \"sqare\" (sine, square, triangle, saw or noise)",
    "layers[0].wave: must be sine, square, triangle, saw or noise",
    "layers[0].wave: required (sine, square, triangle, saw or noise)",
    "layers[0].frequency: required for a tone (Hz, or a curve [[s, Hz], ...])",
    "layers[0].volum: unknown field (known: wave, frequency, sweepTo, volume,",
    "duration: required (seconds)",
    "duration: must be a number above 0, at most 60",
    "duration: must be a number above 0, at most 60",
    "sampleRate: must be 22050 or 44100",
    "loop: must be true or false",
    "seed: must be a whole number from 0 to 4294967295",
    "seed: must be a whole number from 0 to 4294967295",
    "tempo: only used with tracks",
    "echo.feedback: must be a number from 0 to 0.95",
    "peak: must be a number above 0, at most 1",
    "durration: unknown field (known: sampleRate, duration,",
    "layers: a recipe needs layers or tracks",
    "layers[0].frequency: must be a number above 0, at most 22050",
    "layers[0].frequency: must be a number above 0, at most 11025",
    "layers[0].frequency[2]: its time goes back before the point before it",
    "layers[0].frequency[1]: must be a pair [time in s, Hz]",
    "layers[0].sweepTo: not with a frequency curve",
    "layers[0].sweepTo: needs a frequency to sweep from",
    "layers[0].sustain: must be a number from 0 to 1",
    "layers[0].attack: must be a number from 0 to 60",
    "layers[0].vibrato.depth: required (a number from 0 to 1)",
    "layers[0].fm: only a sine wave takes fm",
    "layers[0].harmonics: only a sine wave takes harmonics",
    "layers[0].harmonics[1]: must be a number from 0 to 1",
    "layers[0].duty: only a square wave takes duty",
    "layers[0].filter: needs one of lowpass, highpass or bandpass (Hz)",
    "layers[0].filter: takes only one of lowpass, highpass or bandpass",
    "layers[0].filter[1].bandpass: must be a number above 0, at most 22050",
    "layers[0].repeat.count: must be a whole number from 1 to 1000",
    "layers[0].repeat.every: required when count is above 1 (seconds)",
    "tracks[0].notes: \"H4:1\" (note 2) is not a note: write e.g. C4:1, F#3:0.5, Bb5:1/3",
    "tracks[0].notes: \"C4:0\" (note 1) has no valid length",
    "tracks[0].notes: no notes",
    "tracks[0].notes: required: a line of notes such as \"C4:1 E4:1\"",
    "tracks[0].instrument: required (a layer, or {\"layers\": [...]})",
    "tempo: required with tracks (beats per minute)",
    "tracks[1].notes: its 3 beats do not divide the 8 beats of the tracks",
    "duration: a loop with tracks lasts its beats: leave duration out",
    "tracks[0].instrument.layers[1].decay: must be a number from 0 to 60",
    "beats: the tracks last 100 s; at most 60",
};

std::vector<InvalidRecipe> InvalidRecipes() {
    std::vector<InvalidRecipe> recipes;
    const auto& texts = InvalidTexts();
    // Stops at the end of the shorter table, so tables of unequal length never cause a read past
    // the end; the test below reports the difference.
    for (std::size_t i = 0; i < texts.size() && i < std::size(kInvalidErrors); ++i) {
        recipes.push_back({texts[i].c_str(), kInvalidErrors[i]});
    }
    return recipes;
}

// Without this check a recipe or an error added to only one table would be dropped without a word.
TEST(InvalidRecipeTable, HasAnErrorForEveryRecipe) {
    EXPECT_EQ(InvalidTexts().size(), std::size(kInvalidErrors));
}

INSTANTIATE_TEST_SUITE_P(RecipeSynthTest, InvalidRecipeTest, ::testing::ValuesIn(InvalidRecipes()));

// The shipped recipes: content/sounds/recipes.json.

const json& Recipes() {
    // Read and parsed once, at the first call, and shared by the tests below.
    static const json recipes = [] {
        std::ifstream in(std::string(TOVIK_CONTENT_DIR) + "/sounds/recipes.json");
        EXPECT_TRUE(in.good()) << "cannot open " << TOVIK_CONTENT_DIR << "/sounds/recipes.json";
        // With exceptions turned off, a missing or malformed file gives a discarded value instead
        // of a throw. Callers must therefore assert is_object() before they go through it.
        return json::parse(in, nullptr, false);
    }();
    return recipes;
}

// Every MUSIC_ and SFX_ name of the SoundName enumeration but the effects that are spoken: those
// with a text of their own in the localization tables, the letters' sounds.
std::set<std::string> SynthesizedSoundNames() {
    std::ifstream in(std::string(TOVIK_CONTENT_DIR) + "/localization/en.json");
    // If this file cannot be parsed, contains() is false for every name, so the spoken effects
    // stay in the set and the count in the test below no longer fits.
    const json texts = json::parse(in, nullptr, false);
    std::set<std::string> names;
    for (const auto& entry : tovik::EnumTable<tovik::SoundName>()) {
        const std::string name(entry.name);
        if ((name.starts_with("MUSIC_") || name.starts_with("SFX_")) && !texts.contains(name)) {
            names.insert(name);
        }
    }
    return names;
}

TEST(ShippedRecipesTest, EveryEffectAndMusicHasARecipeAndNothingElseHasOne) {
    ASSERT_TRUE(Recipes().is_object());
    const auto names = SynthesizedSoundNames();
    // A fixed number, to be changed whenever a synthesized sound is added or removed. It also
    // catches a name set that came out wrong, which the comparison of the two sets might only show
    // as many separate failures.
    EXPECT_EQ(names.size(), 135u);  // 9 music loops and 126 effects; 26 letter sounds are spoken
    std::set<std::string> keys;
    for (const auto& [key, value] : Recipes().items()) {
        keys.insert(key);
    }
    // Compares in both directions without stopping, so one run names all the missing recipes and
    // all the surplus ones.
    for (const auto& name : names) {
        EXPECT_TRUE(keys.count(name)) << "no recipe for " << name;
    }
    for (const auto& key : keys) {
        EXPECT_TRUE(names.count(key)) << "a recipe for " << key << ", which is no SFX_ or MUSIC_";
    }
}

TEST(ShippedRecipesTest, EveryRecipeRendersWithinRangeNeitherSilentNorOffCentre) {
    ASSERT_TRUE(Recipes().is_object());
    for (const auto& [name, recipe] : Recipes().items()) {
        std::string error;
        const auto sound = RenderRecipe(recipe, error);
        ASSERT_TRUE(sound.has_value()) << name << ": " << error;
        // The mean, the seconds and the loop's join below need at least one sample.
        ASSERT_FALSE(sound->samples.empty()) << name;
        double highest = 0.0;
        double sum = 0.0;
        for (const float sample : sound->samples) {
            // These are fatal because a bad sound would otherwise report a failure for thousands
            // of samples. They end the whole test, so the recipes after it are not checked in that
            // run.
            ASSERT_TRUE(std::isfinite(sample)) << name;
            ASSERT_LE(std::abs(sample), 1.0f) << name;
            highest = std::max(highest, static_cast<double>(std::abs(sample)));
            sum += sample;
        }
        EXPECT_GT(highest, 0.2) << name << " is almost silent";
        // The mean of the samples is the sound's constant offset, which costs headroom and can
        // click when playback starts or stops.
        EXPECT_LT(std::abs(sum / sound->samples.size()), 0.01) << name << " is off centre";
        const double seconds = static_cast<double>(sound->samples.size()) / sound->sampleRate;
        // A recipe without the field does not loop. Its type needs no check here, as rendering has
        // already refused a loop that is not true or false.
        const bool loops = recipe.value("loop", false);
        if (name.starts_with("MUSIC_")) {
            EXPECT_TRUE(loops) << name;
            EXPECT_EQ(sound->sampleRate, 44100) << name;
            EXPECT_GE(seconds, 8.0) << name;
            EXPECT_LE(seconds, 16.0) << name;
        } else {
            EXPECT_LE(seconds, 10.0) << name;
        }
        if (loops) {
            // The join is a step like any other: small, and no larger than the largest within.
            EXPECT_LT(JoinStep(sound->samples), 0.05) << name << " clicks where it loops";
            // The fixed limit alone is not enough for a soft, slow sound: there a step under 0.05
            // could still stand out against its much smaller inner steps.
            EXPECT_LE(JoinStep(sound->samples), LargestStep(sound->samples))
                << name << " jumps where it loops";
        } else {
            // Not cut off: by its last 10 ms the sound has (nearly) died away by itself.
            double tail = 0.0;
            // The last hundredth of a second: 441 samples at 44100 Hz. The highest of them is
            // taken, because the final sample alone could happen to lie on a zero crossing of a
            // sound that is still loud.
            for (std::size_t i = sound->samples.size() - sound->sampleRate / 100;
                 i < sound->samples.size(); ++i) {
                tail = std::max(tail, static_cast<double>(std::abs(sound->samples[i])));
            }
            EXPECT_LT(tail, 0.05) << name << " is cut off at its end";
        }
    }
}

}  // namespace
}  // namespace tovik::content
