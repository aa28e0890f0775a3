#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/SpeechRecognizer.h"

// The localization keys of what the speech steps show and listen for.
namespace tovik::speech_terms {

inline constexpr std::string_view NOT_AVAILABLE = "SPEECH_RECOGNITION_NOT_AVAILABLE";
// The greeting the microphone check asks for, in the language the recognizer listens in.
inline constexpr std::string_view GREETING = "SPEECH_GREETING";

// "Cannot use Speech Recognition, status is ..." with the status's name.
std::string StatusKey(engine::services::AuthorizationStatus status);

// The greeting in the current language, as the phrases a recognizer may expect.
std::vector<std::string> Greetings();

}  // namespace tovik::speech_terms
