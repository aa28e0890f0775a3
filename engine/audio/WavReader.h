#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/DecodeResult.h"

namespace engine::audio {

// A RIFF/WAVE file of 16-bit PCM or 32-bit float samples, mono or stereo.
DecodeResult DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace engine::audio
