#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/services/SpeechRecognizer.h"
#include "engine/speech/DecodingWorker.h"

namespace engine::speech {

// The device's recognizer on pocketsphinx and its US English model, listening on the app's
// microphone. It listens for the hint's phrases, or without one for the app's whole spoken
// vocabulary; Spanish is heard through Spanish pronunciations in the English model's phones.
// A recording ends by itself when the speech ends, or with an error when nothing was said or
// what was said is like none of the phrases. Decoding runs on a thread of its own; a frame
// only hands it the sound that came in. What was heard is never written to the log.
class PocketsphinxRecognizer final : public services::SpeechRecognizer {
public:
    // The phrases the app may hear in a language ("en-US", "es-ES").
    using Vocabulary = std::function<std::vector<std::string>(std::string_view languageTag)>;

    PocketsphinxRecognizer(audio::Microphone& microphone, Vocabulary vocabulary,
                           ListeningTuning tuning = {});
    ~PocketsphinxRecognizer() override;

    bool ExistsOnDevice() const override;
    // Recognition stays on the device: nobody else hears the child, so it is authorized.
    void RequestAuthorization() override;
    bool IsRecording() const override { return recording_; }
    void StartRecording(bool partialResults) override;
    void StopIfRecording() override;

protected:
    void OnFrame(double unscaledSeconds) override;

private:
    void EndCapture();
    // The samples the capture wrote since the last frame, as the decoder takes them.
    std::vector<std::int16_t> NewSamples();

    audio::Microphone& microphone_;
    Vocabulary vocabulary_;
    DecodingWorker worker_;
    bool recording_ = false;
    int utterance_ = 0;
    std::string device_;
    std::shared_ptr<audio::AudioClip> capture_;
    std::size_t readFrom_ = 0;
};

}  // namespace engine::speech
