#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tovik-content/ContentPlan.h"
#include "app/tovik-content/Synthesizers.h"

namespace tovik::content {

// Turns a clip's source into the Ogg Vorbis file the app plays.
class ClipMaker {
public:
    explicit ClipMaker(Synthesizers& synthesizers) : synthesizers_(synthesizers) {}

    // The hash of everything that decides the clip's bytes: the text and the voice with its
    // settings, the song's score, the recipe, or the recording's own bytes, and the version of
    // this pipeline. Nullopt, with `error` set, when a recording cannot be read.
    std::optional<std::string> Key(const ClipSource& source, ClipLanguage language,
                                   std::string& error) const;

    // Nullopt, with `error` saying why, when the clip cannot be made.
    std::optional<std::vector<std::uint8_t>> Make(const ClipSource& source, ClipLanguage language,
                                                  std::string& error);

private:
    SpeechVoice& Voice(ClipLanguage language) const;

    Synthesizers& synthesizers_;
};

}  // namespace tovik::content
