/*
 * Picks a decoder by looking at the leading four bytes of the data. DecodeAudioFile loads the
 * whole file and passes its bytes to DecodeAudio; an unreadable file and an unknown format both
 * come back as a failure with its reason, not as an exception.
 */
#include "engine/audio/AudioFile.h"

#include <cstring>

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/WholeFile.h"

namespace engine::audio {
namespace {

// The array has five elements because a four-letter literal carries a terminating zero, which is
// not compared. The size test keeps memcmp from reading past short input.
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
    const WholeFile file = ReadWholeFile(path);
    if (!file.bytes) {
        return DecodeResult::Failure("the file " + file.failure);
    }
    return DecodeAudio(
        std::span(reinterpret_cast<const std::uint8_t*>(file.bytes->data()), file.bytes->size()));
}

}  // namespace engine::audio
