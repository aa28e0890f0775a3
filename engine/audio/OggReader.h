#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/DecodeResult.h"

namespace engine::audio {

// An Ogg Vorbis stream, mono or stereo, decoded whole.
DecodeResult DecodeOggVorbis(std::span<const std::uint8_t> bytes);

struct OggVorbisFacts {
    double seconds;  // as a player decodes it
    int channels;
};

// The length and channels of an Ogg Vorbis stream, read from its headers without decoding it.
// Nullopt, with `error` set, for bytes that are not one.
std::optional<OggVorbisFacts> ReadOggVorbisFacts(std::span<const std::uint8_t> bytes,
                                                 std::string& error);

}  // namespace engine::audio
