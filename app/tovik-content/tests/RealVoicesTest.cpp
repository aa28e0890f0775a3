// The content build with the app's own synthesizers, on a few short phrases.
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include "app/tovik-content/tests/ContentBuildFixture.h"
#include "app/tovik-content/voice/LanguageVoices.h"

namespace tovik::content::testing {
namespace {

using nlohmann::json;

struct Decoded {
    long channels = 0;
    long sampleRate = 0;
    // Counted per channel, so frames divided by the sample rate is the length in seconds.
    long frames = 0;
};

// Every sample of the file, read the way a player reads it.
Decoded Decode(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    // After a failed open there is nothing to release, so this path returns without ov_clear.
    if (ov_fopen(file.c_str(), &vorbis) != 0) {
        ADD_FAILURE() << file << " is not Ogg Vorbis";
        return {};
    }
    // -1 asks for the current stream. The info belongs to the open file, so its values are copied
    // before ov_clear releases it.
    const vorbis_info* info = ov_info(&vorbis, -1);
    Decoded decoded{info->channels, info->rate, 0};
    float** pcm = nullptr;
    int section = 0;
    // The result is the number of samples per channel, at most 4096 a call. Zero marks the end and
    // a negative value an error, and either one ends the loop. The buffer behind pcm belongs to
    // the library and is not freed here.
    for (long read; (read = ov_read_float(&vorbis, &pcm, 4096, &section)) > 0;) {
        decoded.frames += read;
    }
    ov_clear(&vorbis);
    return decoded;
}

class RealVoicesTest : public ContentBuildFixture {
protected:
    // Does the work of the fixture's Build with real voices. They are opened anew for each call,
    // so no speech of an earlier build influences the next, and they stay open until BuildContent
    // returns.
    BuildOutcome BuildWithAppVoices(unsigned processes = 0) {
        const auto plan = Plan();
        std::string error;
        auto voices = OpenLanguageVoices(error);
        if (!plan || !voices) {
            // The error tells why the voices did not open; it is empty when only the plan failed,
            // which Plan has reported itself.
            ADD_FAILURE() << error;
            return {};
        }
        Synthesizers synthesizers{*voices->english, *voices->spanish, SynthRecipeRenderer()};
        std::ostringstream log;
        return BuildContent(*plan, Out(), synthesizers, log, processes);
    }
};

TEST_F(RealVoicesTest, EveryClipLastsAsLongAsItsAssetSays) {
    Write("localization/en.json", {{"VO_GENERIC_SUCCESS", "Great job!"}});
    Write("localization/es.json", {{"VO_GENERIC_SUCCESS", "¡Muy bien!"}});
    Write("sounds/recipes.json",
          {{"SFX_HARE_HOP",
            {{"duration", 0.2}, {"layers", {{{"wave", "sine"}, {"frequency", 440}}}}}}});
    Write("sounds/songs.json",
          {{"VO_SONG_AT_THE_ZOO",
            {{"text", "la la"},
             {"tempo", 120},
             {"notes", {{{"pitch", "C4"}, {"beats", 1}}, {{"pitch", "G4"}, {"beats", 1}}}}}}});
    const BuildOutcome outcome = BuildWithAppVoices();
    ASSERT_EQ(outcome.errors, std::vector<std::string>{});
    // The phrase and the song each give one clip per language, and the effect gives one: 2 + 2 + 1
    // = 5.
    EXPECT_EQ(outcome.totals.synthesized, 5);

    // The rate follows the source of the clip: 16000 from the English voice, 22050 from the
    // Spanish one and 44100 from a recipe. The effect is listed under EN alone because Spanish
    // shares that clip.
    const struct {
        const char* name;
        std::string language;
        long sampleRate;
    } clips[] = {
        {"VO_GENERIC_SUCCESS", "EN", 16000}, {"VO_GENERIC_SUCCESS", "ES", 22050},
        {"VO_SONG_AT_THE_ZOO", "EN", 16000}, {"VO_SONG_AT_THE_ZOO", "ES", 22050},
        {"SFX_HARE_HOP", "EN", 44100},
    };
    for (const auto& clip : clips) {
        // The parentheses make a std::string first; two plain character pointers could not be
        // added.
        SCOPED_TRACE(clip.name + (" " + clip.language));
        const json asset = Asset(clip.name);
        // Guards the reads of element 0 below, for the clip and for its length.
        ASSERT_EQ(asset["_clips_" + clip.language].size(), 1u);
        const Decoded decoded =
            Decode(Out() / asset["_clips_" + clip.language][0].get<std::string>());
        EXPECT_EQ(decoded.channels, 1);
        EXPECT_EQ(decoded.sampleRate, clip.sampleRate);
        EXPECT_GT(decoded.frames, 0);
        // The length in the asset must match what a decoder really gets from the encoded file, not
        // only what was handed to the encoder.
        EXPECT_FLOAT_EQ(
            asset["_clipLengths_" + clip.language][0].get<float>(),
            static_cast<float>(decoded.frames) / static_cast<float>(decoded.sampleRate));
    }
}

// The voices' speech depends on what they said before; each clip made in a fresh copy of the
// tool is said the same, however many copies share the work and in whatever order.
TEST_F(RealVoicesTest, AnyNumberOfProcessesMakesTheSameBytes) {
    // Three English and two Spanish clips, so three processes have more clips to make than there
    // are processes.
    Write("localization/en.json", {{"VO_GENERIC_SUCCESS", "Great job!"},
                                   {"VO_GENERIC_TRY_AGAIN", "Let's try that one again."},
                                   {"VO_BALLOONS_START", "Pop the balloon with the letter A!"}});
    Write("localization/es.json",
          {{"VO_GENERIC_SUCCESS", "¡Muy bien!"}, {"VO_GENERIC_TRY_AGAIN", "¡Probemos otra vez!"}});
    ASSERT_EQ(BuildWithAppVoices(1).errors, std::vector<std::string>{});
    const auto oneAtATime = EveryFile(Out());
    // The cache goes too; otherwise the second build could pass by reusing the clips of the first.
    std::filesystem::remove_all(Out());
    ASSERT_EQ(BuildWithAppVoices(3).errors, std::vector<std::string>{});
    ExpectSameFiles(EveryFile(Out()), oneAtATime);
}

}  // namespace
}  // namespace tovik::content::testing
