#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/TextureId.h"
#include "src/core/Wiring.h"
#include "src/enums/SoundName.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace tovik {

// The "now you say it" step of the speaking games: it shows the word (and its picture), plays
// it, records the child for five seconds, says "you said" and plays the recording back, then
// completes. A recognition mode instead compares what the recognizer heard with the word's
// accepted spellings.
class WordSpelling : public engine::Component, public Wired {
public:
    static constexpr float RECORD_SECONDS = 5;
    static constexpr int SAMPLE_RATE = 44100;

    struct Parts {
        engine::ui::Text* wordText;
        engine::ui::Text* answerText;
        engine::ui::Image* wordImage;
        engine::anim::Animator* animator;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Text* _wordText = nullptr;
    engine::ui::Text* _answerText = nullptr;
    // Optional.
    engine::ui::Image* _wordImage = nullptr;
    engine::anim::Animator* _animator = nullptr;

    // Once per step; the timed step always reports true.
    engine::Event<bool> OnCompletion;

    // Starts the step from the beginning, abandoning one in progress without a completion.
    void SetWordToSpell(const std::string& word,
                        const std::vector<std::string>& possibleRecognitions, SoundName sound);
    void SetWordSprite(engine::render::TextureId sprite);
    void Clear();

    // The recognition mode: one attempt, ended by the first result or error.
    void StartRecording();
    bool IsRecording() const { return _isRecording; }
    const std::vector<std::string>& PossibleSpellings() const { return _possibleSpellings; }
    // What the child said in the last timed step, in the order it was said.
    const std::shared_ptr<engine::audio::AudioClip>& Recording() const { return recording_; }
    // Where the recording is played back; none without an audio system.
    const engine::audio::AudioChannel* AudioSource() const { return audioSource_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine AskUserToSpell();
    engine::Routine PlayRecording();
    void StopCaptureAndPlayback();
    void StopListening();
    void HandleEndOfSpeech();
    void HandleSpeechResult(const std::string& result);
    void HandleError(const std::string& error);
    void HandleTyped(const std::string& typed);
    void CloseAttempt();
    void HandleSuccess();
    void HandleFailure();

    std::vector<std::string> _possibleSpellings;
    bool _isRecording = false;
    SoundName _wordSound = SoundName::NO_SOUND;

    std::string word_;
    std::string device_;
    bool capturing_ = false;
    std::shared_ptr<engine::audio::AudioClip> recording_;
    engine::audio::AudioChannel* audioSource_ = nullptr;
    bool attemptOpen_ = false;
};

}  // namespace tovik
