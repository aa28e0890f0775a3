#pragma once

#include <cstddef>
#include <string>

#include "engine/audio/SampleBuffer.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/tests/TempFolder.h"

namespace tovik::testing {

// A catalogue entry in `content` (its sound folder) whose one English clip is `seconds` of
// silence, with the subtitle `subtitleKey` when one is given.
inline void WriteSilentSound(engine::testing::TempFolder& content, const std::string& name,
                             const std::string& type, const std::string& clip, double seconds,
                             const std::string& subtitleKey = "") {
    engine::audio::SampleBuffer silence{1, 22050, {}};
    silence.samples.resize(static_cast<std::size_t>(seconds * 22050));
    engine::audio::WriteWav16(content.Root() / clip, silence);
    const std::string keys = subtitleKey.empty() ? "" : "\"" + subtitleKey + "\"";
    content.Write("Resources/Data/Audio/" + name + ".json",
                  R"({"kind": "SoundData", "_name": ")" + name + R"(", "_type": ")" + type +
                      R"(", "_loop": false, "_clips_EN": [")" + clip +
                      R"("], "_clipLengths_EN": [)" + std::to_string(seconds) +
                      R"(], "_clips_ES": [], "_clipLengths_ES": [], "_subtitleKeys": [)" + keys +
                      "]}");
}

}  // namespace tovik::testing
