#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Localization.h"

namespace tovik {

// The term key of the word the microphone check asks for ("hello", "hola").
inline constexpr std::string_view GREETING_KEY = "SPEECH_GREETING";

// Everything the app asks a child to say, in the language of a recognizer's tag ("en-US",
// "es-ES"), as its texts write it: the greeting, the letter names, the numbers 0 to 20 and the
// vocabulary words. What a recognizer listens for when nobody says what is expected.
std::vector<std::string> SpokenVocabulary(const engine::services::Localization& texts,
                                          std::string_view languageTag);

}  // namespace tovik
