#pragma once

#include <string>
#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace tovik::recognition_rate {

struct NamedSound {
    std::string name;
    engine::audio::SampleBuffer sound;
};

// What a room may sound like with nobody speaking: digital silence, faint hiss, white, pink and
// brown noise at three levels, a hum and a click; 1.5 s each at 16 kHz.
std::vector<NamedSound> NonSpeech();

}  // namespace tovik::recognition_rate
