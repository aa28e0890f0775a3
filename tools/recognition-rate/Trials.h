#pragma once

#include <string>
#include <vector>

#include "engine/audio/SampleBuffer.h"
#include "engine/speech/Utterance.h"

namespace tovik::recognition_rate {

// One sound heard against one grammar, with nothing rejected yet, so that any threshold can
// be tried on it afterwards.
struct Trial {
    engine::speech::Verdict verdict;
    double milliseconds = 0;

    // Whether a recognizer with `threshold` and `rivalMargin` (infinite: no rivals) reports a
    // result.
    bool AcceptedAt(double threshold, double rivalMargin) const;
};

// Listens for `phrases` (against `rivals`) in `languageTag` while `sound` is said with a little
// silence around it, as a microphone would deliver it frame by frame.
Trial Listen(engine::speech::SphinxDecoder& decoder, const std::vector<std::string>& phrases,
             const std::vector<std::string>& rivals, const std::string& languageTag,
             const engine::audio::SampleBuffer& sound);

}  // namespace tovik::recognition_rate
