#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/DecodeResult.h"

namespace engine::audio {

// A RIFF/WAVE file of 8-, 16-, 24- or 32-bit PCM or 32-bit float samples, mono or stereo.
DecodeResult DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace engine::audio
