/*
 * Checks how ClipLibrary hands out clips: with a length given up front, decoded on first use,
 * shared between requests for the same file, and replaced by silence when decoding fails. The
 * tests write real files into a temporary folder, and the failure cases count log lines to show
 * that a problem is reported just once.
 */
#include "engine/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/WavWriter.h"
#include "engine/audio/tests/TestSignals.h"
#include "engine/core/Log.h"
#include "engine/core/tests/TempFolder.h"

namespace engine::audio {
namespace {

// The given length, 1.25 s, is deliberately wrong for a file of 1 s, so the test can tell which of
// the two Length() reports.
TEST(ClipLibraryTest, TheKnownLengthStandsUntilTheFirstUseOfTheSamples) {
    const engine::testing::TempFolder folder;
    const auto path = folder.Write("word.ogg", testing::OggOf(testing::Tone(440, 1.0, 44100)));
    ClipLibrary library;

    const auto clip = library.Get(path, 1.25);
    EXPECT_FALSE(clip->IsDecoded());
    EXPECT_DOUBLE_EQ(clip->Length(), 1.25);

    Mixer mixer;
    AudioChannel& channel = mixer.CreateChannel();
    channel.SetClip(clip);
    channel.Play();
    EXPECT_TRUE(clip->IsDecoded()) << "playing is a use of the samples";
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0) << "once decoded the file has the last word";
}

TEST(ClipLibraryTest, EachFileIsDecodedOnceAndShared) {
    const engine::testing::TempFolder folder;
    const auto path = folder.Path("word.wav");
    ASSERT_TRUE(WriteWav16(path, testing::Tone(440, 0.1, 48000)));
    ClipLibrary library;

    const auto clip = library.Get(path, 0.1);
    // The same file under another spelling must give the same clip.
    EXPECT_EQ(library.Get(path.parent_path() / "." / "word.wav", 0.1), clip);
    const SampleBuffer& decoded = clip->Samples();
    // With the file gone, another read could not produce these samples.
    std::filesystem::remove(path);

    EXPECT_EQ(&library.Get(path, 0.1)->Samples(), &decoded) << "the file is not read again";
    EXPECT_EQ(decoded.Frames(), 4800u);
}

// A file name, its contents and the reason expected in brackets in the log.
struct BrokenCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string reason;
};

class BrokenFileTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFileTest, PlaysAsSilenceOfTheKnownLengthWithOneLogLine) {
    const engine::testing::TempFolder folder;
    const auto path = folder.Write(GetParam().name, GetParam().bytes);
    ClipLibrary library;
    const auto clip = library.Get(path, 0.5);
    // Starts after Get, so the lines counted below come from using the samples.
    LogCapture log;

    const SampleBuffer& samples = clip->Samples();
    // The second use must neither decode again nor add a log line.
    clip->Samples();

    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    // Takes the rate from the buffer itself, so the test does not depend on which rate the silence
    // has.
    EXPECT_EQ(samples.Frames(), static_cast<std::size_t>(0.5 * samples.sampleRate));
    EXPECT_TRUE(std::all_of(samples.samples.begin(), samples.samples.end(),
                            [](float s) { return s == 0; }));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(path.string()));
    EXPECT_TRUE(log.Contains("(" + GetParam().reason + ")")) << log.Lines()[0];
}

// The first two cases give the same reason under different extensions. The last has valid RIFF and
// WAVE tags but no chunks, so DecodeWav finds nothing to walk.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"garbage.ogg", {'n', 'o', 'p', 'e'}, "neither WAV nor Ogg"},
        BrokenCase{"empty.wav", {}, "neither WAV nor Ogg"},
        BrokenCase{"header.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0}, "not an Ogg Vorbis stream"},
        BrokenCase{"header.wav",
                   {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
                   "no format or no data chunk"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
        // GoogleTest allows no dots in test names, so garbage.ogg becomes garbage_ogg.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST(ClipLibraryTest, AMissingFileIsSilenceToo) {
    ClipLibrary library;
    LogCapture log;
    const auto clip = library.Get("/nonexistent/tovik/word.ogg", 2.0);

    EXPECT_DOUBLE_EQ(clip->Length(), 2.0);
    // The silence itself lasts the given 2 s, not just the reported length.
    EXPECT_DOUBLE_EQ(clip->Samples().Seconds(), 2.0);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("(the file does not exist)")) << log.Lines().front();
}

}  // namespace
}  // namespace engine::audio
