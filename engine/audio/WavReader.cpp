/*
 * Decodes a RIFF/WAVE file from memory into interleaved float samples. DecodeWav walks the chunks,
 * keeping the parsed format and a view of the sample data, and checks both before it decodes
 * anything. Those checks are what the helpers rely on: DecodeSample trusts the format it is given,
 * and the integer readers do not test their bounds.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// The tag of WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of its sub-format.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kExtensibleSubFormatOffset = 24;

// Little-endian, whatever the host's byte order. The caller makes sure that both bytes exist.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Checks the length itself, so it may be asked about bytes past the end and then answers false.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() &&
           std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

std::optional<Format> ParseFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) {
        return std::nullopt;
    }
    // A rate above 2147483647 turns negative in the cast and is refused later by DecodeWav's rate
    // check.
    Format format{ReadU16(chunk, 0), ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4)),
                  ReadU16(chunk, 14)};
    // A chunk too short to hold the sub-format keeps the extensible tag, which DecodeWav then
    // refuses as an unsupported format.
    if (format.tag == kFormatExtensible && chunk.size() >= kExtensibleSubFormatOffset + 2) {
        format.tag = ReadU16(chunk, kExtensibleSubFormatOffset);
    }
    return format;
}

// Integer PCM of 8 (unsigned), 16, 24 or 32 bits, scaled to [-1, 1).
float DecodePcm(int bits, std::span<const std::uint8_t> data, std::size_t at) {
    // Here 128 is silence: 0 gives -1 and 255 gives 0.9921875.
    if (bits == 8) {
        return (static_cast<float>(data[at]) - 128.0f) / 128.0f;
    }
    // The sample's bytes go to the top of a 32-bit word, so its sign lands on the word's.
    std::uint32_t word = 0;
    // For 16 bits the shifts are 16 and 24, so the bytes 00 80 make 0x80000000, which is -1. For
    // 24 bits they are 8, 16 and 24.
    for (int i = 0; i < bits / 8; ++i) {
        word |= static_cast<std::uint32_t>(data[at + static_cast<std::size_t>(i)])
                << (32 - bits + 8 * i);
    }
    return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(word)) / 2147483648.0);
}

// Whatever is not PCM is read as a 32-bit float, so the format must already have passed
// DecodeWav's checks.
float DecodeSample(const Format& format, std::span<const std::uint8_t> data, std::size_t at) {
    if (format.tag == kFormatPcm) {
        return DecodePcm(format.bitsPerSample, data, at);
    }
    const float value = std::bit_cast<float>(ReadU32(data, at));
    // One NaN would poison every mix it takes part in.
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

DecodeResult DecodeWav(std::span<const std::uint8_t> bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return DecodeResult::Failure("not a RIFF/WAVE file");
    }
    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    // Chunks start after the 12 bytes of RIFF tag, size and WAVE tag. Each needs 8 bytes for its
    // own tag and size, and a shorter tail is ignored. If a chunk kind repeats, the last one
    // counts.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t declared = ReadU32(bytes, at + 4);
        const std::size_t available = bytes.size() - (at + 8);
        const bool isData = HasTag(bytes, at, "data");
        if (declared > available && !isData) {
            return DecodeResult::Failure("a chunk runs past the end of the file");
        }
        // A recording cut short still plays what it holds.
        const auto payload = bytes.subspan(at + 8, std::min(declared, available));
        if (HasTag(bytes, at, "fmt ")) {
            format = ParseFormat(payload);
        } else if (isData) {
            data = payload;
        }
        // Chunks are padded to an even length, and the declared size leaves the pad byte out: a
        // 5-byte payload at offset 44 puts the next chunk at 50. If the pad is absent at the end
        // of the file, the loop condition simply ends the walk.
        at += 8 + payload.size() + (payload.size() & 1);
    }
    if (!format || !data) {
        return DecodeResult::Failure("no format or no data chunk");
    }
    const int bits = format->bitsPerSample;
    const bool pcm =
        format->tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool float32 = format->tag == kFormatFloat && bits == 32;
    if (!pcm && !float32) {
        return DecodeResult::Failure("samples are neither 8- to 32-bit PCM nor 32-bit float");
    }
    if (format->channels != 1 && format->channels != 2) {
        return DecodeResult::Failure("only mono and stereo are supported");
    }
    if (format->sampleRate <= 0) {
        return DecodeResult::Failure("no sample rate");
    }
    const std::size_t bytesPerSample = static_cast<std::size_t>(format->bitsPerSample) / 8;
    const std::size_t bytesPerFrame = bytesPerSample * static_cast<std::size_t>(format->channels);
    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo hold 2 whole
    // frames, hence 4 samples. The checks above keep bytesPerFrame from being zero.
    const std::size_t sampleCount = data->size() / bytesPerFrame * format->channels;
    SampleBuffer buffer{format->channels, format->sampleRate, {}};
    buffer.samples.reserve(sampleCount);
    for (std::size_t i = 0; i < sampleCount; ++i) {
        buffer.samples.push_back(DecodeSample(*format, *data, i * bytesPerSample));
    }
    return {std::move(buffer), {}};
}

}  // namespace engine::audio
