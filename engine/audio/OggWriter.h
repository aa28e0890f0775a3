#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace engine::audio {

// `sound` (mono or stereo) as an Ogg Vorbis stream at its own rate; `quality` is Vorbis's
// variable-bitrate quality, -0.1 to 1. The same sound always gives the same bytes. Nullopt,
// with `error` set, for a rate or channel count Vorbis has no mode for.
std::optional<std::vector<std::uint8_t>> EncodeOggVorbis(const SampleBuffer& sound, float quality,
                                                         std::string& error);

}  // namespace engine::audio
