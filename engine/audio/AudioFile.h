#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/audio/DecodeResult.h"

namespace engine::audio {

// WAV or Ogg Vorbis, told apart by their first bytes rather than by the file's name.
DecodeResult DecodeAudio(std::span<const std::uint8_t> bytes);
DecodeResult DecodeAudioFile(const std::filesystem::path& path);

}  // namespace engine::audio
