#include "engine/audio/AudioFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"

namespace engine::audio {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, const char (&magic)[5]) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

}  // namespace

DecodeResult DecodeAudio(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, "RIFF")) {
        return DecodeWav(bytes);
    }
    if (StartsWith(bytes, "OggS")) {
        return DecodeOggVorbis(bytes);
    }
    return DecodeResult::Failure("neither WAV nor Ogg");
}

DecodeResult DecodeAudioFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return DecodeResult::Failure("cannot open the file");
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    return DecodeAudio(bytes);
}

}  // namespace engine::audio
