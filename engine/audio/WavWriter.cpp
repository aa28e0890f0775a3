/*
 * Builds a 16-bit PCM WAV file in memory and, on request, writes it to disk. EncodeWav16 works out
 * the data size first, because the header states it ahead of the samples, then emits every field
 * through ByteWriter.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkSize = 16;
// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
constexpr std::uint32_t kHeaderSize = 44;

// Appends little-endian fields to a vector it does not own: U32 of 0x11223344 adds 44 33 22 11.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    void Tag(std::string_view tag) {
        for (const char letter : tag) {
            bytes_.push_back(static_cast<std::uint8_t>(letter));
        }
    }
    void U16(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }

private:
    std::vector<std::uint8_t>& bytes_;
};

// Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 gives 16384.
// Without the clamp, louder samples would not fit 16 bits.
std::int16_t ToPcm16(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav16(const SampleBuffer& buffer) {
    const auto channels = static_cast<std::uint16_t>(buffer.channels);
    const auto rate = static_cast<std::uint32_t>(buffer.sampleRate);
    const std::uint16_t blockAlign = channels * (kBitsPerSample / 8);
    const auto dataSize = static_cast<std::uint32_t>(buffer.Frames() * blockAlign);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(kHeaderSize + dataSize);
    ByteWriter out(bytes);
    out.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence the 8 taken off.
    out.U32(kHeaderSize - 8 + dataSize);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(kFormatChunkSize);
    out.U16(kFormatPcm);
    out.U16(channels);
    out.U32(rate);
    out.U32(rate * blockAlign);
    out.U16(blockAlign);
    out.U16(kBitsPerSample);
    out.Tag("data");
    out.U32(dataSize);
    // Covers whole frames only, matching dataSize. Two bytes per sample keep the chunk even, so no
    // pad byte is needed.
    for (std::size_t i = 0; i < buffer.Frames() * buffer.channels; ++i) {
        out.U16(static_cast<std::uint16_t>(ToPcm16(buffer.samples[i])));
    }
    return bytes;
}

bool WriteWav16(const std::filesystem::path& path, const SampleBuffer& buffer) {
    const std::vector<std::uint8_t> bytes = EncodeWav16(buffer);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A file that did not open fails the write too, so this test covers both.
    if (!file) {
        Log("audio: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine::audio
