/*
 * Feeds Ogg Vorbis streams to DecodeOggVorbis and checks either the decoded sound or the reason
 * for refusing it. The good streams are tones encoded on the spot. The bad ones are made by
 * damaging such streams, by encoding too many channels, or by chaining two streams, for which the
 * helpers here rewrite page headers and checksums. The codec is lossy, so sound is compared by
 * length and pitch, not sample by sample.
 */
#include "engine/audio/OggReader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/tests/TestSignals.h"

namespace engine::audio {
namespace {

// One tone per channel.
struct ToneCase {
    int sampleRate;
    double seconds;
    std::vector<double> hertz;

    // One entry in `hertz` gives a mono buffer, two give a stereo one with the first on the left.
    // The list must not be empty.
    SampleBuffer Sound() const {
        const auto side = [this](double tone) { return testing::Tone(tone, seconds, sampleRate); };
        return hertz.size() == 1 ? side(hertz[0]) : testing::Stereo(side(hertz[0]), side(hertz[1]));
    }
};

class OggToneTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(OggToneTest, DecodesToTheEncodedLengthAndPitch) {
    const ToneCase& row = GetParam();
    const SampleBuffer tone = row.Sound();
    const int channels = static_cast<int>(row.hertz.size());

    const DecodeResult decoded = DecodeOggVorbis(testing::OggOf(tone));
    ASSERT_TRUE(decoded.samples) << decoded.error;
    EXPECT_EQ(decoded.samples->channels, channels);
    EXPECT_EQ(decoded.samples->sampleRate, row.sampleRate);
    // The length has to match to the frame, although the codec works in blocks: padding at the end
    // must not come through as extra frames.
    EXPECT_EQ(decoded.samples->Frames(), tone.Frames());
    for (int channel = 0; channel < channels; ++channel) {
        // A sine changes sign twice per period, so 440 Hz for one second gives 880 crossings, and
        // 2% allows about 17 either way. Checking each channel against its own tone also catches
        // swapped sides.
        const double expectedCrossings =
            2 * row.hertz[static_cast<std::size_t>(channel)] * row.seconds;
        EXPECT_NEAR(testing::ZeroCrossings(decoded.samples->samples, channels, channel),
                    expectedCrossings, expectedCrossings * 0.02)
            << "channel " << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(Tones, OggToneTest,
                         ::testing::Values(ToneCase{44100, 1.0, {440}},
                                           ToneCase{48000, 0.5, {660, 1000}},
                                           ToneCase{22050, 0.3, {250}}));

// The CRC of an Ogg page: polynomial 0x04C11DB7, not reflected, over the page with its own
// CRC field zero.
std::uint32_t PageCrc(std::span<const std::uint8_t> page) {
    std::uint32_t crc = 0;
    for (const std::uint8_t byte : page) {
        // The byte enters at the top because the CRC works from the highest bit down.
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

// Writes the lowest byte first, as Ogg headers store their numbers. The four bytes at `at` must
// already exist; the vector is not grown.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// `stream` under another serial number, so that it can follow a stream of the writer's in one
// chain.
std::vector<std::uint8_t> WithSerial(std::vector<std::uint8_t> stream, std::uint32_t serial) {
    constexpr std::size_t kHeader = 27, kSerialAt = 14, kCrcAt = 22, kSegmentsAt = 26;
    // Walks from page to page and stops when less than a header is left. It trusts each page's own
    // sizes, so `stream` must consist of whole pages.
    for (std::size_t at = 0; at + kHeader <= stream.size();) {
        const std::size_t segments = stream[at + kSegmentsAt];
        std::size_t size = kHeader + segments;
        for (std::size_t i = 0; i < segments; ++i) {
            // A page is its header, one length byte per segment, and the segments: with lengths
            // 255 and 10 that is 27 + 2 + 265 = 294 bytes.
            size += stream[at + kHeader + i];
        }
        PutU32(stream, at + kSerialAt, serial);
        // The order matters: the checksum covers the new serial and counts its own field as zero,
        // so both must be in place before PageCrc runs.
        PutU32(stream, at + kCrcAt, 0);
        PutU32(stream, at + kCrcAt, PageCrc(std::span(stream).subspan(at, size)));
        at += size;
    }
    return stream;
}

TEST(OggReaderTest, ABrokenStreamSaysWhy) {
    std::vector<std::uint8_t> truncated = testing::OggOf(testing::Tone(440, 0.2, 44100));
    truncated.resize(60);
    const std::vector<std::uint8_t> threeChannels =
        testing::OggOf(testing::Tone(440, 0.1, 44100, 3));
    // OggOf returns an empty vector when encoding fails. Without this check the case would hand
    // the decoder no stream at all and say nothing about channels.
    ASSERT_FALSE(threeChannels.empty());
    std::vector<std::uint8_t> rateChange = testing::OggOf(testing::Tone(440, 0.2, 44100));
    const std::vector<std::uint8_t> slower =
        WithSerial(testing::OggOf(testing::Tone(440, 0.2, 22050)), 2);
    // A complete 44100 Hz stream followed by a complete 22050 Hz one. Each is valid alone, so the
    // change of rate is what gets refused.
    rateChange.insert(rateChange.end(), slower.begin(), slower.end());
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"cut inside its headers", truncated, "not an Ogg Vorbis stream"},
        {"garbage after the capture pattern",
         {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8},
         "not an Ogg Vorbis stream"},
        {"three channels", threeChannels, "only mono and stereo are supported"},
        {"another rate further on", rateChange, "the sample format changes inside the stream"},
    };
    for (const auto& c : cases) {
        const DecodeResult decoded = DecodeOggVorbis(c.bytes);
        EXPECT_FALSE(decoded.samples) << c.name;
        // The text is compared in full, so rewording a message in the decoder means changing it
        // here.
        EXPECT_EQ(decoded.error, c.reason) << c.name;
    }
}

}  // namespace
}  // namespace engine::audio
