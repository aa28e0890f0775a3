#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/DecodeResult.h"

namespace engine::audio {

// An Ogg Vorbis stream, mono or stereo, decoded whole.
DecodeResult DecodeOggVorbis(std::span<const std::uint8_t> bytes);

}  // namespace engine::audio
