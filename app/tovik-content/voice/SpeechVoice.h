#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/tovik-content/MonoClip.h"

namespace tovik::content {

// A text-to-speech voice of one language, as the content build uses it. The build speaks from
// several threads at once: a voice whose engine is not re-entrant takes one call at a time.
class SpeechVoice {
public:
    virtual ~SpeechVoice() = default;

    // The engine, voice and every setting that changes how it sounds: a clip rendered with
    // another identity is another clip, so the cache key holds it.
    virtual std::string Identity() const = 0;

    // Nullopt, with `error` set, when the engine cannot say the text.
    virtual std::optional<MonoClip> Speak(std::string_view text, std::string& error) = 0;
};

}  // namespace tovik::content
