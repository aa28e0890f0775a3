#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/audio/SampleBuffer.h"

namespace engine::audio {

// What a decoder made of a file's bytes: the samples, or why there are none.
struct DecodeResult {
    std::optional<SampleBuffer> samples;
    std::string error;

    static DecodeResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace engine::audio
