#include "app/tovik-content/voice/EspeakVoice.h"

#include <gtest/gtest.h>

#include "app/tovik-content/PitchEstimate.h"
#include "app/tovik-content/voice/LanguageVoices.h"

namespace tovik::content {
namespace {

constexpr const char* kPhrase = "Vamos a jugar con las letras y los números";

double PitchOf(SpeechVoice& voice) {
    std::string error;
    const auto clip = voice.Speak(kPhrase, error);
    EXPECT_TRUE(clip) << error;
    return clip ? EstimatePitch(*clip).value_or(0.0) : 0.0;
}

// espeak-ng replaces a variant it does not know by the plain voice without a word; the app's
// Spanish voice must really be the female one.
TEST(EspeakVoiceTest, TheAppSpeaksSpanishInAFemaleVoiceWellAboveThePlainOne) {
    std::string error;
    const auto plain = EspeakVoice::Open({"es", 150}, error);
    auto voices = OpenLanguageVoices(error);
    ASSERT_TRUE(plain && voices) << error;
    const double plainPitch = PitchOf(*plain);
    EXPECT_GT(plainPitch, 80.0);
    EXPECT_GT(PitchOf(*voices->spanish), 1.3 * plainPitch);
}

TEST(EspeakVoiceTest, AnUnknownVoiceOrVariantIsRefusedRatherThanReplaced) {
    for (const char* voice : {"es+nosuchvariant", "nosuchlanguage"}) {
        std::string error;
        EXPECT_EQ(EspeakVoice::Open({voice, 150}, error), nullptr) << voice;
        EXPECT_NE(error.find(voice), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tovik::content
