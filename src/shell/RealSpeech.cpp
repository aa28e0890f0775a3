/*
 * Makes the factories that run the app on the device's own recognizer and microphone, each service
 * holding on to the microphone it is given.
 */
#include "src/shell/RealSpeech.h"

#include "engine/speech/PocketsphinxRecognizer.h"
#include "src/speech/SpokenVocabulary.h"

namespace tovik {
namespace {

// Long enough for a device to open, short enough to cost nothing.
constexpr double kProbeSeconds = 0.1;
constexpr int kProbeRate = 16000;

}  // namespace

App::SpeechFactory DeviceSpeech() {
    return [](engine::audio::Microphone& microphone) {
        return std::make_unique<engine::speech::PocketsphinxRecognizer>(
            microphone, [](std::string_view languageTag) {
                // Looked up on each call, so the words follow the localization current at that
                // moment; without one the list is empty.
                const auto* texts = engine::services::Localization::Current();
                return texts != nullptr ? SpokenVocabulary(*texts, languageTag)
                                        : std::vector<std::string>{};
            });
    };
}

App::PermissionsFactory DevicePermissionsOn() {
    return [](engine::audio::Microphone& microphone) {
        return std::make_unique<engine::services::DevicePermissions>([&microphone] {
            const auto devices = microphone.Devices();
            // A device already recording counts as granted and is not probed, because the End
            // below would cut that recording off. Having no device counts as refused.
            if (devices.empty() || microphone.IsRecording(devices.front())) {
                return !devices.empty();
            }
            const bool opened =
                microphone.Start(devices.front(), false, kProbeSeconds, kProbeRate) != nullptr;
            microphone.End(devices.front());
            return opened;
        });
    };
}

}  // namespace tovik
