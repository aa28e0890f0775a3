#pragma once

#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace engine::audio {

// `sound` as one channel (the average of its channels) at `sampleRate`, linearly
// interpolated.
std::vector<float> MonoAtRate(const SampleBuffer& sound, int sampleRate);

}  // namespace engine::audio
