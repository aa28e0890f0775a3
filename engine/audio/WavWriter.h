#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace engine::audio {

// A RIFF/WAVE file of 16-bit PCM; samples outside [-1, 1] are clipped.
std::vector<std::uint8_t> EncodeWav16(const SampleBuffer& buffer);

// False (and a line in the log) when the file cannot be written.
bool WriteWav16(const std::filesystem::path& path, const SampleBuffer& buffer);

}  // namespace engine::audio
