/*
 * Runs a speaking step in either of two modes. SetWordToSpell stores the word and its accepted
 * spellings and starts the timed routine, which completes with true whatever was said.
 * StartRecording opens a recognition attempt that compares with those stored spellings, so they
 * have to be set first. Results, errors and typed keys all compete to end the attempt;
 * attemptOpen_ lets the first through and turns away the rest, so one attempt raises one
 * completion.
 */
#include "src/speech/WordSpelling.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/audio/SoundManager.h"
#include "src/core/AnalyticsManager.h"
#include "src/speech/DeviceMicrophone.h"
#include "src/speech/SpeechRecognitionManager.h"

namespace tovik {
namespace {

std::string LowerCase(std::string text) {
    // The cast matters: std::tolower is undefined for the negative values a plain char can hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void WordSpelling::Wire(const Parts& parts) {
    _wordText = parts.wordText;
    _answerText = parts.answerText;
    _wordImage = parts.wordImage;
    _animator = parts.animator;
    CheckWired("WordSpelling");
}

std::vector<std::string_view> WordSpelling::MissingReferences() const {
    return Unset(
        {{"_wordText", _wordText}, {"_answerText", _answerText}, {"_animator", _animator}});
}

void WordSpelling::Awake() {
    if (_answerText != nullptr) {
        _answerText->GetGameObject().SetActive(false);
    }
    // The channel belongs to this component until OnDestroy. Without an audio system it stays null
    // and playback is skipped.
    if (engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Current()) {
        audioSource_ = &audio->GetMixer().CreateChannel();
    }
}

void WordSpelling::OnDestroy() {
    // The mixer and the microphone outlive this component only while their audio system runs.
    engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Current();
    if (audio != nullptr) {
        // Comes first because it still uses the channel that is destroyed next.
        StopCaptureAndPlayback();
        if (audioSource_ != nullptr) {
            audio->GetMixer().DestroyChannel(*audioSource_);
        }
    }
    audioSource_ = nullptr;
}

void WordSpelling::SetWordToSpell(const std::string& word,
                                  const std::vector<std::string>& possibleRecognitions,
                                  SoundName sound) {
    // Words and spellings are lowered here and a result when it is compared, so case does not
    // decide: an accepted "Cat" is stored as "cat" and matches a heard "CAT".
    word_ = LowerCase(word);
    _wordText->SetPlainText(word_);
    _possibleSpellings.clear();
    for (const std::string& spelling : possibleRecognitions) {
        _possibleSpellings.push_back(LowerCase(spelling));
    }
    _wordSound = sound;
    // The old routine must go before the new one starts, or it could wake later, end the new
    // capture and complete the abandoned step.
    StopAllRoutines();
    StopListening();
    StopCaptureAndPlayback();
    StartRoutine(AskUserToSpell());
}

void WordSpelling::SetWordSprite(engine::render::TextureId sprite) {
    if (_wordImage != nullptr) {
        _wordImage->SetTexture(sprite);
    }
}

void WordSpelling::Clear() {
    _answerText->SetPlainText("");
}

engine::Routine WordSpelling::AskUserToSpell() {
    engine::audio::Microphone* microphone = DeviceMicrophone();
    const std::vector<std::string> devices = MicrophoneDevices();
    _animator->SetBool("Show", true);
    co_await engine::WaitSeconds(1);
    SoundManager* sounds = SoundManager::Instance();
    if (sounds != nullptr) {
        sounds->PlaySound(_wordSound);
    }
    co_await engine::WaitSeconds(1);
    // Dropped first, so that a step without a device cannot play back the previous recording.
    recording_ = nullptr;
    if (!devices.empty()) {
        device_ = devices.front();
        // Once through, not as a ring: however the game's clock ran meanwhile, the clip holds
        // the sound in the order it was made.
        recording_ = microphone->Start(device_, false, RECORD_SECONDS, SAMPLE_RATE);
        capturing_ = recording_ != nullptr;
    }
    // Waits with or without a capture, so the prompt is hidden about 7 seconds after the start: 1
    // + 1 + 5.
    co_await engine::WaitSeconds(RECORD_SECONDS);
    StopCaptureAndPlayback();
    _animator->SetBool("Show", false);
    if (sounds != nullptr) {
        // PlaySound returns the variant it chose, and the wait uses the length of that same
        // variant, so the phrase is over before the recording begins.
        const int variant = sounds->PlaySound(SoundName::VO_GENERIC_YOU_SAID);
        co_await engine::WaitSeconds(
            sounds->GetClipLength(SoundName::VO_GENERIC_YOU_SAID, variant) + 0.2f);
    }
    co_await PlayRecording();
    OnCompletion.Raise(true);
}

engine::Routine WordSpelling::PlayRecording() {
    SoundManager* sounds = SoundManager::Instance();
    // With no channel or no clip the step goes straight on to its completion.
    if (audioSource_ == nullptr || recording_ == nullptr) {
        co_return;
    }
    audioSource_->SetClip(recording_);
    // The effects volume of now: sound may have been turned off since the step began.
    audioSource_->SetVolume(sounds != nullptr ? sounds->SFXVolume() : 1);
    audioSource_->Play();
    co_await engine::WaitUntil([this] { return !audioSource_->IsPlaying(); });
}

void WordSpelling::StopCaptureAndPlayback() {
    // Ends only a capture this component began, on the device it began with. Clearing the flag
    // makes a repeated call harmless to a capture started elsewhere.
    if (capturing_) {
        if (engine::audio::Microphone* microphone = DeviceMicrophone()) {
            microphone->End(device_);
        }
        capturing_ = false;
    }
    if (audioSource_ != nullptr) {
        audioSource_->Stop();
    }
}

void WordSpelling::StartRecording() {
    SpeechRecognitionManager* service = SpeechRecognitionManager::Instance();
    // Set before the service is checked: without one the attempt is still open, and typed keys can
    // answer it.
    _isRecording = true;
    attemptOpen_ = true;
    if (service == nullptr) {
        return;
    }
    service->OnEndOfSpeech.Subscribe(this, &WordSpelling::HandleEndOfSpeech);
    service->OnFinalResult.Subscribe(this, &WordSpelling::HandleSpeechResult);
    service->OnError.Subscribe(this, &WordSpelling::HandleError);
    // The handlers and the hint are in place before the start, so an error raised by the start
    // itself is heard too.
    service->SetHint(_possibleSpellings);
    service->StartRecording(false);
}

void WordSpelling::Update() {
    if (!_isRecording) {
        return;
    }
    if (const auto* input = engine::input::InputSystem::Current();
        input != nullptr && !input->TypedText().empty()) {
        HandleTyped(input->TypedText());
    }
}

void WordSpelling::HandleTyped(const std::string& typed) {
    // Keys stand in for speech: a letter or digit is heard as itself, Return as the word.
    for (const char key : typed) {
        // Checked for each key, as the one before may have ended the attempt: with "ab" typed in
        // one frame, "a" is the result and "b" is dropped, unless a completion handler opened
        // another attempt.
        if (!attemptOpen_) {
            return;
        }
        if (key == '\n' || key == '\r') {
            // With no accepted spelling there is no word for Return to stand for, so the attempt
            // fails.
            if (_possibleSpellings.empty()) {
                CloseAttempt();
                HandleFailure();
            } else {
                HandleSpeechResult(_possibleSpellings.front());
            }
        } else if (std::isalnum(static_cast<unsigned char>(key)) != 0) {
            HandleSpeechResult(std::string(1, key));
        }
    }
}

void WordSpelling::HandleSpeechResult(const std::string& result) {
    if (!attemptOpen_) {
        return;
    }
    _answerText->SetPlainText(result);
    CloseAttempt();
    if (std::ranges::find(_possibleSpellings, LowerCase(result)) != _possibleSpellings.end()) {
        HandleSuccess();
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        // Only a mismatch is logged, as the word and what was heard: "cat | hat".
        analytics->LogEvent(AnalyticsManager::EVENT_SPEECH_RECOGNITION,
                            {{std::string(AnalyticsManager::PARAM_WORDS), word_ + " | " + result}});
    }
    HandleFailure();
}

void WordSpelling::HandleError(const std::string& error) {
    if (!attemptOpen_) {
        return;
    }
    _answerText->SetPlainText(error);
    CloseAttempt();
    HandleFailure();
}

void WordSpelling::HandleEndOfSpeech() {
    // The attempt stays open, because the result may still follow. Update takes no more typed keys
    // from here on.
    _isRecording = false;
}

void WordSpelling::CloseAttempt() {
    attemptOpen_ = false;
    if (SpeechRecognitionManager* service = SpeechRecognitionManager::Instance()) {
        service->OnEndOfSpeech.Unsubscribe(this, &WordSpelling::HandleEndOfSpeech);
        service->OnFinalResult.Unsubscribe(this, &WordSpelling::HandleSpeechResult);
        service->OnError.Unsubscribe(this, &WordSpelling::HandleError);
    }
}

void WordSpelling::StopListening() {
    _isRecording = false;
    // Already closed when a result or an error led here; still open when SetWordToSpell interrupts
    // an attempt, which then ends without a completion.
    if (attemptOpen_) {
        CloseAttempt();
    }
    if (SpeechRecognitionManager* service = SpeechRecognitionManager::Instance()) {
        service->StopRecording();
    }
}

void WordSpelling::HandleSuccess() {
    // Listening stops before the completion is raised, so a subscriber that starts the next
    // attempt from it does not have that one stopped.
    StopListening();
    _animator->SetBool("Show", false);
    OnCompletion.Raise(true);
}

void WordSpelling::HandleFailure() {
    StopListening();
    _animator->SetBool("Show", false);
    OnCompletion.Raise(false);
}

}  // namespace tovik
