#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace engine::audio::testing {

// `sound` as an Ogg Vorbis stream of middling quality.
std::vector<std::uint8_t> EncodeOggVorbis(const SampleBuffer& sound);

}  // namespace engine::audio::testing
