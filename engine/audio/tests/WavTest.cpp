/*
 * Checks the WAV writer and reader, first together and then the reader alone. The round trip
 * writes buffers to a temporary file and decodes them again. The other two suites pass bytes
 * straight to DecodeWav, built field by field with RiffFile, so that they can hold layouts and
 * faults that WriteWav16 is not asked for here. One table lists files that must decode to exact
 * samples, the other files that must be refused with an exact reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioFile.h"
#include "engine/audio/WavReader.h"
#include "engine/audio/WavWriter.h"
#include "engine/audio/tests/TestSignals.h"
#include "engine/core/tests/TempFolder.h"

namespace engine::audio {
namespace {

// The distance between neighbouring 16-bit values when 32768 stands for 1.0.
constexpr float kPcm16Step = 1.0f / 32768.0f;

class WavRoundTripTest : public ::testing::TestWithParam<SampleBuffer> {};

// Samples outside -1 to 1 come back limited, so 1.5 reads as 1.0 and -3.0 as -1.0. The tolerance
// of two steps covers rounding and the top value: the largest 16-bit number is 32767, one step
// short of 1.0. The buffer without samples must still give a readable file.
TEST_P(WavRoundTripTest, WrittenSamplesReadBackWithin16BitPrecision) {
    const SampleBuffer& written = GetParam();
    const engine::testing::TempFolder folder;
    ASSERT_TRUE(WriteWav16(folder.Path("sound.wav"), written));

    const DecodeResult read = DecodeAudioFile(folder.Path("sound.wav"));
    ASSERT_TRUE(read.samples) << read.error;
    EXPECT_EQ(read.samples->channels, written.channels);
    EXPECT_EQ(read.samples->sampleRate, written.sampleRate);
    // An assertion, since the loop below indexes both vectors by the written length.
    ASSERT_EQ(read.samples->samples.size(), written.samples.size());
    for (std::size_t i = 0; i < written.samples.size(); ++i) {
        const float expected = std::clamp(written.samples[i], -1.0f, 1.0f);
        ASSERT_NEAR(read.samples->samples[i], expected, 2 * kPcm16Step) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, WavRoundTripTest,
    ::testing::Values(testing::Tone(440, 0.05, 48000), testing::Tone(300, 0.05, 22050, 2),
                      SampleBuffer{2, 16000, {-1.0f, 1.0f, 0.0f, 1e-5f, 1.5f, -3.0f}},
                      SampleBuffer{1, 44100, {}}));

// A RIFF/WAVE file put together field by field, to reach the reader's every branch.
class RiffFile {
public:
    // `tag` has to be four characters long; it is copied unchecked, and another length would shift
    // everything after it. Returning the object lets calls be chained, and chunks end up in the
    // file in call order.
    RiffFile& Chunk(const std::string& tag, const std::vector<std::uint8_t>& payload) {
        body_.insert(body_.end(), tag.begin(), tag.end());
        AppendU32(body_, static_cast<std::uint32_t>(payload.size()));
        body_.insert(body_.end(), payload.begin(), payload.end());
        // Chunks start at even offsets. The padding byte is not part of the size field: a payload
        // of 3 bytes is stored with size 3 but takes 4, and a reader that ignores this loses its
        // place.
        if (payload.size() % 2 == 1) {
            body_.push_back(0);
        }
        return *this;
    }
    // The rate of the format chunks that follow; 8000 unless said.
    RiffFile& SampleRate(std::uint32_t rate) {
        sampleRate_ = rate;
        return *this;
    }
    // Appends a format chunk of 16 bytes, or of 40 when `extensibleTag` is not zero. Values are
    // not checked, which lets the tables describe formats that must be refused, such as no
    // channels or 12 bits.
    RiffFile& Format(std::uint16_t tag, std::uint16_t channels, std::uint16_t bits,
                     std::uint16_t extensibleTag = 0) {
        std::vector<std::uint8_t> fmt;
        // Bytes per frame: 2 channels of 16 bits give 4. The division rounds down, so one 12-bit
        // channel gives 1.
        const std::uint16_t blockAlign = channels * bits / 8;
        AppendU16(fmt, tag);
        AppendU16(fmt, channels);
        AppendU32(fmt, sampleRate_);
        AppendU32(fmt, sampleRate_ * blockAlign);
        AppendU16(fmt, blockAlign);
        AppendU16(fmt, bits);
        if (extensibleTag != 0) {
            // The extension's size: 40 bytes less the 16 basic ones and this 2-byte field.
            AppendU16(fmt, 22);
            AppendU16(fmt, bits);
            AppendU32(fmt, 0);
            // In an extensible format the real sample format sits in the first two bytes of a
            // 16-byte identifier; the resize fills the rest of it with zeros.
            AppendU16(fmt, extensibleTag);
            fmt.resize(40, 0);
        }
        return Chunk("fmt ", fmt);
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F'};
        // The RIFF size leaves out the tag and the size field themselves. It counts the 4 bytes of
        // \"WAVE\" and the chunks with their padding, so a lone 24-byte format chunk gives 28.
        AppendU32(bytes, static_cast<std::uint32_t>(4 + body_.size()));
        bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
        bytes.insert(bytes.end(), body_.begin(), body_.end());
        return bytes;
    }

    // Lowest byte first, as RIFF stores numbers: 0x1F40 becomes 0x40, 0x1F. Static, because
    // FloatPayload uses these helpers without a file.
    static void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
        AppendU16(out, static_cast<std::uint16_t>(value));
        AppendU16(out, static_cast<std::uint16_t>(value >> 16));
    }

private:
    // The chunks so far, each with its header and padding; Bytes() puts the file header in front
    // and leaves this unchanged.
    std::vector<std::uint8_t> body_;
    // WavReadTest expects this default as the decoded rate, so changing it means changing that
    // check.
    std::uint32_t sampleRate_ = 8000;
};

std::vector<std::uint8_t> FloatPayload(const std::vector<float>& samples) {
    std::vector<std::uint8_t> payload;
    for (float sample : samples) {
        // Copies the bits, not the value, so NaN and numbers beyond 1.0 reach the reader as they
        // are.
        RiffFile::AppendU32(payload, std::bit_cast<std::uint32_t>(sample));
    }
    return payload;
}

// 16-bit samples 0x4000 (0.5) and 0xC000 (-0.5).
const std::vector<std::uint8_t> kPcmHalfAndMinusHalf{0x00, 0x40, 0x00, 0xC0};

struct ReadCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in its table.
    std::string name;
    std::vector<std::uint8_t> bytes;
    int channels;
    std::vector<float> samples;
};

class WavReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WavReadTest, ReadsTheSamplesOfEveryAcceptedLayout) {
    const ReadCase& row = GetParam();
    const DecodeResult read = DecodeWav(row.bytes);
    ASSERT_TRUE(read.samples) << read.error;
    EXPECT_EQ(read.samples->channels, row.channels);
    EXPECT_EQ(read.samples->sampleRate, 8000);
    // Exact comparison works because each expected value has an exact float form. Integer samples
    // are divided by half their range: 8-bit is unsigned around 128, so 0xC0 is (192 - 128) / 128
    // = 0.5, and 24-bit 0x400000 is 4194304 / 8388608 = 0.5. Float samples keep values over 1,
    // such as 2.0, while NaN has to become 0; left alone, it would not even equal itself.
    EXPECT_EQ(read.samples->samples, row.samples);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WavReadTest,
    ::testing::Values(
        ReadCase{"FloatStereo",
                 RiffFile()
                     .Format(3, 2, 32)
                     .Chunk("data", FloatPayload({0.25f, -0.75f, 2.0f, 0.0f}))
                     .Bytes(),
                 2,
                 {0.25f, -0.75f, 2.0f, 0.0f}},
        ReadCase{
            "NotANumberIsSilence",
            RiffFile().Format(3, 1, 32).Chunk("data", FloatPayload({std::nanf(""), 0.5f})).Bytes(),
            1,
            {0.0f, 0.5f}},
        ReadCase{"EightBitUnsigned",
                 RiffFile().Format(1, 1, 8).Chunk("data", {0xC0, 0x40}).Bytes(),
                 1,
                 {0.5f, -0.5f}},
        ReadCase{"TwentyFourBit",
                 RiffFile().Format(1, 1, 24).Chunk("data", {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}).Bytes(),
                 1,
                 {0.5f, -0.5f}},
        ReadCase{"ThirtyTwoBitInteger",
                 RiffFile()
                     .Format(1, 1, 32)
                     .Chunk("data", {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xC0})
                     .Bytes(),
                 1,
                 {0.5f, -0.5f}},
        ReadCase{"ExtensiblePcm",
                 RiffFile().Format(0xFFFE, 1, 16, 1).Chunk("data", kPcmHalfAndMinusHalf).Bytes(),
                 1,
                 {0.5f, -0.5f}},
        ReadCase{"OddChunkBeforeFormat",
                 RiffFile()
                     .Chunk("LIST", {1, 2, 3})
                     .Format(1, 2, 16)
                     .Chunk("data", kPcmHalfAndMinusHalf)
                     .Bytes(),
                 2,
                 {0.5f, -0.5f}},
        ReadCase{"DataBeforeFormat",
                 RiffFile().Chunk("data", kPcmHalfAndMinusHalf).Format(1, 1, 16).Bytes(),
                 1,
                 {0.5f, -0.5f}},
        ReadCase{
            "HalfFrameAtTheEndDropped",
            RiffFile().Format(1, 2, 16).Chunk("data", {0x00, 0x40, 0x00, 0xC0, 0x00, 0x40}).Bytes(),
            2,
            {0.5f, -0.5f}},
        ReadCase{"DataCutShort",
                 [] {
                     std::vector<std::uint8_t> bytes =
                         RiffFile().Format(1, 1, 16).Chunk("data", kPcmHalfAndMinusHalf).Bytes();
                     // The data chunk still claims 4 bytes but 2 remain. A data chunk cut short at
                     // the end of the file is played as far as it goes, giving one sample, whereas
                     // the same damage to another chunk is refused, as the table of faults shows.
                     bytes.resize(bytes.size() - 2);
                     return bytes;
                 }(),
                 1,
                 {0.5f}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

struct RejectCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string reason;

    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of
    // the struct.
    friend void PrintTo(const RejectCase& c, std::ostream* out) { *out << c.name; }
};

class WavRejectTest : public ::testing::TestWithParam<RejectCase> {};

// A refused file must give no samples as well as the right reason. The whole text is compared, so
// the constants below have to match the reader's messages letter for letter.
TEST_P(WavRejectTest, SaysWhyAFileIsNotPlayable) {
    const DecodeResult read = DecodeWav(GetParam().bytes);
    EXPECT_FALSE(read.samples);
    EXPECT_EQ(read.error, GetParam().reason);
}

// `bytes` without its last `count` bytes.
std::vector<std::uint8_t> CutShort(std::vector<std::uint8_t> bytes, std::size_t count) {
    // `count` must not exceed the size, or the subtraction wraps round to a huge length.
    bytes.resize(bytes.size() - count);
    return bytes;
}

const std::string kNotRiff = "not a RIFF/WAVE file";
const std::string kPastTheEnd = "a chunk runs past the end of the file";
const std::string kNoFormatOrData = "no format or no data chunk";
const std::string kUnsupportedSamples = "samples are neither 8- to 32-bit PCM nor 32-bit float";
const std::string kUnsupportedChannels = "only mono and stereo are supported";
const std::string kNoSampleRate = "no sample rate";

// Near misses that must stay refused. The format chunk one byte short is 15 bytes long, and its
// padding byte must not pass for the 16th. The rate 0x80000000 is 2147483648, one more than a
// 32-bit int can hold. ChunkPastTheEnd leaves 12 of the 16 format bytes promised. The last two
// cases already have complete data, so the reader must go on checking chunks after finding it.
INSTANTIATE_TEST_SUITE_P(
    Faults, WavRejectTest,
    ::testing::Values(
        RejectCase{"Empty", {}, kNotRiff},
        RejectCase{"NotRiff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, kNotRiff},
        RejectCase{"NotWave", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, kNotRiff},
        RejectCase{"TwelveBit", RiffFile().Format(1, 1, 12).Chunk("data", {1, 2}).Bytes(),
                   kUnsupportedSamples},
        RejectCase{"Compressed", RiffFile().Format(2, 1, 4).Chunk("data", {1, 2}).Bytes(),
                   kUnsupportedSamples},
        RejectCase{"SixtyFourBitFloat", RiffFile().Format(3, 1, 64).Chunk("data", {}).Bytes(),
                   kUnsupportedSamples},
        RejectCase{"NoChannels", RiffFile().Format(1, 0, 16).Chunk("data", {0, 0}).Bytes(),
                   kUnsupportedChannels},
        RejectCase{"ThreeChannels",
                   RiffFile().Format(1, 3, 16).Chunk("data", {0, 0, 0, 0, 0, 0}).Bytes(),
                   kUnsupportedChannels},
        RejectCase{
            "RateZero",
            RiffFile().SampleRate(0).Format(1, 1, 16).Chunk("data", kPcmHalfAndMinusHalf).Bytes(),
            kNoSampleRate},
        RejectCase{"RateAboveTheLargestInt",
                   RiffFile()
                       .SampleRate(0x80000000u)
                       .Format(1, 1, 16)
                       .Chunk("data", kPcmHalfAndMinusHalf)
                       .Bytes(),
                   kNoSampleRate},
        RejectCase{"NoFormat", RiffFile().Chunk("data", kPcmHalfAndMinusHalf).Bytes(),
                   kNoFormatOrData},
        RejectCase{"NoData", RiffFile().Format(1, 1, 16).Bytes(), kNoFormatOrData},
        RejectCase{"ShortFormat",
                   RiffFile().Chunk("fmt ", {1, 0, 1, 0}).Chunk("data", {0, 0}).Bytes(),
                   kNoFormatOrData},
        RejectCase{"FormatOneByteShort",
                   RiffFile()
                       .Chunk("fmt ", {1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16})
                       .Chunk("data", kPcmHalfAndMinusHalf)
                       .Bytes(),
                   kNoFormatOrData},
        RejectCase{"ChunkPastTheEnd", CutShort(RiffFile().Format(1, 1, 16).Bytes(), 4),
                   kPastTheEnd},
        RejectCase{
            "FormatCutShortAfterTheData",
            CutShort(RiffFile().Chunk("data", kPcmHalfAndMinusHalf).Format(1, 1, 16).Bytes(), 1),
            kPastTheEnd},
        RejectCase{"ChunkAfterTheDataPastTheEnd",
                   CutShort(RiffFile()
                                .Format(1, 1, 16)
                                .Chunk("data", kPcmHalfAndMinusHalf)
                                .Chunk("LIST", {1, 2, 3, 4})
                                .Bytes(),
                            2),
                   kPastTheEnd}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::audio
