/*
 * Works out both answers afresh on each call and keeps no state.
 */
#include "src/speech/SpeechTerms.h"

#include "engine/services/Localization.h"

namespace tovik::speech_terms {

// Denied gives SPEECH_RECOGNITION_STATUS_Denied.
std::string StatusKey(engine::services::AuthorizationStatus status) {
    return "SPEECH_RECOGNITION_STATUS_" +
           std::string(engine::services::AuthorizationStatusName(status));
}

std::vector<std::string> Greetings() {
    const auto* localization = engine::services::Localization::Current();
    // Without a localization service the list still holds one phrase, the English word.
    return {localization != nullptr ? localization->Get(GREETING) : std::string("hello")};
}

}  // namespace tovik::speech_terms
