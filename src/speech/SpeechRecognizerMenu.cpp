/*
 * Checks, with a robot's voice as guide, whether the app can hear the person, anew each time the
 * menu is shown. Show starts RunCheck, a chain of routines that asks for access, measures the
 * room's noise and then listens for a greeting; Finish closes the menu and hands the outcome to
 * MainManager. The service's events do not drive the steps: the handlers only set fields such as
 * isReady_ and attempt_, which the waiting routines poll. testFailed_ allows the noise test and
 * the greeting one retry each. Hide may come at any step and stops the routine, the listening and
 * the capture.
 */
#include "src/speech/SpeechRecognizerMenu.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/services/Permissions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/audio/SoundManager.h"
#include "src/root/MainManager.h"
#include "src/speech/DeviceMicrophone.h"
#include "src/speech/MicrophoneLevel.h"
#include "src/speech/SpeechRecognitionManager.h"
#include "src/speech/SpeechTerms.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using engine::services::AuthorizationStatus;
using engine::services::kRecordAudioPermission;
using engine::services::Permissions;

constexpr std::string_view kLogPrefix = "Speech Recognizer: ";

// Without a permission service the answer is no, which ends the check with a notice.
bool HasMicrophonePermission() {
    const Permissions* permissions = Permissions::Current();
    return permissions != nullptr &&
           permissions->HasUserAuthorizedPermission(kRecordAudioPermission);
}

}  // namespace

void SpeechRecognizerMenu::Wire(const Parts& parts) {
    _robotAnimator = parts.robotAnimator;
    _decibelMeterAnimator = parts.decibelMeterAnimator;
    _microphoneAnimator = parts.microphoneAnimator;
    _decibelBars = parts.decibelBars;
    _statusText = parts.statusText;
    CheckWired("SpeechRecognizerMenu");
}

// For the bars, only an empty list counts as missing; a null entry inside the list is not looked
// for.
std::vector<std::string_view> SpeechRecognizerMenu::MissingReferences() const {
    return Unset({{"_animator", _animator},
                  {"_robotAnimator", _robotAnimator},
                  {"_decibelMeterAnimator", _decibelMeterAnimator},
                  {"_microphoneAnimator", _microphoneAnimator},
                  {"_decibelBars", _decibelBars.empty() ? nullptr : _decibelBars.data()},
                  {"_statusText", _statusText}});
}

void SpeechRecognizerMenu::Awake() {
    BaseMenu::Awake();
    SetStatus("");
}

void SpeechRecognizerMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    // Subscribed before RunCheck starts, because the answer to its RequestAccess arrives through
    // these events.
    SubscribeToService();
    DisplayDecibelBars(0);
    // Every showing is a check of its own: whatever an earlier one left is forgotten.
    StopRoutine(check_);
    // From here on HandleBack does nothing, until Finish or Hide clears the flag.
    checking_ = true;
    isReady_ = false;
    // Gives the notice a status to show if the permission is missing and the recognizer never gave
    // an answer.
    refusal_ = AuthorizationStatus::Denied;
    testFailed_ = false;
    attempt_ = Attempt::Closed;
    check_ = StartRoutine(RunCheck());
}

void SpeechRecognizerMenu::Hide(std::function<void()> onComplete) {
    // The routine goes first, so that no step can resume and open the microphone again while the
    // rest is being shut down.
    StopRoutine(check_);
    checking_ = false;
    StopListening();
    // capture_ is set only while CheckSoundLevel measures, so a recording that is not this menu's
    // is left alone.
    if (engine::audio::Microphone* microphone = DeviceMicrophone();
        microphone != nullptr && capture_ != nullptr) {
        microphone->End(microphone_);
    }
    capture_ = nullptr;
    BaseMenu::Hide(std::move(onComplete));
    if (_robotAnimator != nullptr) {
        _robotAnimator->SetBool("IsTalking", false);
        _robotAnimator->SetTrigger("Exit");
    }
    UnsubscribeFromService();
}

void SpeechRecognizerMenu::SubscribeToService() {
    // Showing the menu twice without a Hide between must not register the handlers twice, or each
    // event would be handled double.
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    if (SpeechRecognitionManager* service = SpeechRecognitionManager::Instance()) {
        service->OnError.Subscribe(this, &SpeechRecognizerMenu::HandleError);
        service->OnEndOfSpeech.Subscribe(this, &SpeechRecognizerMenu::HandleEndOfSpeech);
        service->OnAccessGranted.Subscribe(this, &SpeechRecognizerMenu::HandleAccessGranted);
        service->OnFinalResult.Subscribe(this, &SpeechRecognizerMenu::HandleSpeechResult);
    }
    if (Permissions* permissions = Permissions::Current()) {
        permissionAnswer_ =
            permissions->OnAnswered.Subscribe(*this, [this](const std::string& permission, bool) {
                // Once true it stays true, so an answer about another permission cannot undo it.
                // Whether the answer was yes is ignored here; the routine asks
                // HasMicrophonePermission itself.
                permissionAnswered_ = permissionAnswered_ || permission == kRecordAudioPermission;
            });
    }
}

void SpeechRecognizerMenu::UnsubscribeFromService() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (SpeechRecognitionManager* service = SpeechRecognitionManager::Instance()) {
        service->OnError.Unsubscribe(this, &SpeechRecognizerMenu::HandleError);
        service->OnEndOfSpeech.Unsubscribe(this, &SpeechRecognizerMenu::HandleEndOfSpeech);
        service->OnAccessGranted.Unsubscribe(this, &SpeechRecognizerMenu::HandleAccessGranted);
        service->OnFinalResult.Unsubscribe(this, &SpeechRecognizerMenu::HandleSpeechResult);
    }
    if (Permissions* permissions = Permissions::Current()) {
        permissions->OnAnswered.Unsubscribe(permissionAnswer_);
    }
}

void SpeechRecognizerMenu::HandleBack() {
    if (!checking_) {
        BaseMenu::HandleBack();
    }
}

engine::Routine SpeechRecognizerMenu::RunCheck() {
    SpeechRecognitionManager* service = SpeechRecognitionManager::Instance();
    if (service == nullptr || !service->IsAvailable()) {
        engine::Log(std::string(kLogPrefix) + "SPEECH_RECOGNIZER_ERROR_NOT_AVAILABLE");
        // Notice also finishes the check, so nothing may follow it but the return.
        co_await Notice(std::string(speech_terms::NOT_AVAILABLE));
        co_return;
    }
    engine::Log(std::string(kLogPrefix) + "SPEECH_RECOGNIZER_AVAILABLE");
    SetStatus("");
    service->RequestAccess();
    co_await AwaitAccess();
    // The microphone permission alone decides. A recognizer that refused or stayed silent does not
    // end the check here as long as the permission is there.
    if (!HasMicrophonePermission()) {
        co_await Notice(speech_terms::StatusKey(refusal_));
        co_return;
    }
    // Clears a refusal text that may be on show: the recognizer may have refused while the
    // permission was still missing, and the person granted it afterwards.
    HandleAccessGranted(true, AuthorizationStatus::Authorized);
    testFailed_ = false;
    co_await CheckMicrophoneReady();
}

engine::Routine SpeechRecognizerMenu::AwaitAccess() {
    // The recognizer's own answer first, so that two questions are never put to the person at
    // once; then the microphone permission, asked once and waited for however long the person
    // takes to answer.
    const double deadline = GetEngine().Clock().UnscaledTime() + ACCESS_SECONDS;
    // A refusal sets isReady_ too, so any answer ends the wait; a recognizer that gives none holds
    // the check up for about ACCESS_SECONDS.
    co_await engine::WaitUntil(
        [this, deadline] { return isReady_ || GetEngine().Clock().UnscaledTime() >= deadline; });
    Permissions* permissions = Permissions::Current();
    if (permissions == nullptr || HasMicrophonePermission()) {
        co_return;
    }
    // Cleared right before asking. Left true from an earlier answer it would end the wait at once,
    // and cleared after the request it could wipe out an immediate answer.
    permissionAnswered_ = false;
    permissions->RequestUserPermission(kRecordAudioPermission);
    co_await engine::WaitUntil([this] { return permissionAnswered_; });
}

engine::Routine SpeechRecognizerMenu::Notice(std::string statusKey) {
    SetStatus(std::move(statusKey));
    // The pause gives the person time to read the text before Finish closes the menu.
    co_await engine::WaitSeconds(NOTICE_SECONDS);
    Finish(false);
}

engine::Routine SpeechRecognizerMenu::RobotTalk(SoundName soundName) {
    _robotAnimator->SetBool("IsTalking", true);
    float length = 0;
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(soundName);
        length = sounds->GetClipLength(soundName, 0);
    }
    // Waits for the clip and then a short pause, so that the caller's next step, often opening the
    // microphone, does not begin while the robot speaks. Without a SoundManager the length stays 0
    // and only the pause remains.
    co_await engine::WaitSeconds(length);
    _robotAnimator->SetBool("IsTalking", false);
    co_await engine::WaitSeconds(AUDIO_DELAY);
}

engine::Routine SpeechRecognizerMenu::CheckMicrophoneReady() {
    _decibelMeterAnimator->SetBool("Show", true);
    co_await engine::WaitSeconds(2);
    co_await RobotTalk(SoundName::VO_PREFLIGHT_QUIET_PLACE);
    co_await CheckSoundLevel();
    // The noise test may have used up its retry; the greeting starts with a fresh one. A room that
    // stayed too loud is announced but does not fail the check.
    testFailed_ = false;
    co_await engine::WaitSeconds(0.1f);
    co_await AskUserToTalk();
}

engine::Routine SpeechRecognizerMenu::CheckSoundLevel() {
    engine::audio::Microphone* microphone = DeviceMicrophone();
    const std::vector<std::string> devices = MicrophoneDevices();
    // This also covers a missing audio system, for which MicrophoneDevices returns an empty list,
    // so `microphone` is not null below.
    if (devices.empty()) {
        co_return;
    }
    co_await RobotTalk(SoundName::VO_PREFLIGHT_BE_QUIET);
    soundTimer_ = 0;
    microphone_ = devices.front();
    capture_ = microphone->Start(microphone_, false, MEASURE_SECONDS, SAMPLE_RATE);
    bool tooLoud = false;
    // Before enough samples are in, the level is minus infinity, which lights no bar and cannot
    // count as too loud.
    float level = MicrophoneLevelMaxDecibels();
    while (soundTimer_ < MEASURE_SECONDS) {
        // One loud reading is enough, and later quiet does not take it back. A sample peak of 0.05
        // gives a level of about 78, and 78 / 130 = 0.6 is what gets compared with the threshold.
        if (level / microphone_level::MAX_DECIBELS > _silentThreshold) {
            tooLoud = true;
        }
        DisplayDecibelBars(level);
        soundTimer_ += GetEngine().Clock().DeltaTime();
        level = MicrophoneLevelMaxDecibels();
        co_await engine::NextFrame();
    }
    microphone->End(microphone_);
    // Tells Hide that there is no capture left to end, should the menu close while the robot
    // speaks.
    capture_ = nullptr;
    // The first loud measurement sets testFailed_ and measures again. In that second run the
    // condition is false whatever the room does, so the routine calls itself at most once.
    if (tooLoud && !testFailed_) {
        co_await RobotTalk(SoundName::VO_PREFLIGHT_TOO_NOISY_TRY_AGAIN);
        testFailed_ = true;
        co_await CheckSoundLevel();
        co_return;
    }
    _decibelMeterAnimator->SetBool("Show", false);
    co_await RobotTalk(tooLoud ? SoundName::VO_PREFLIGHT_TOO_NOISY
                               : SoundName::VO_PREFLIGHT_KEEP_TESTING);
}

engine::Routine SpeechRecognizerMenu::AskUserToTalk() {
    SpeechRecognitionManager* service = SpeechRecognitionManager::Instance();
    // At most two rounds: the first failure sets testFailed_ and goes round again, the second
    // finishes the check.
    while (true) {
        co_await RobotTalk(SoundName::VO_PREFLIGHT_SAY_HELLO);
        _microphoneAnimator->SetBool("Show", true);
        if (service != nullptr) {
            service->SetHint(speech_terms::Greetings());
        }
        // Has to be set before StartRecording. The handlers ignore whatever comes while attempt_
        // is not Listening, so an error raised during the start would be lost and the full time
        // waited out.
        attempt_ = Attempt::Listening;
        isRecording_ = true;
        if (service != nullptr) {
            service->StartRecording(false);
        }
        const auto decided = [this] { return attempt_ != Attempt::Listening; };
        const double listened = GetEngine().Clock().Time() + LISTEN_SECONDS;
        // The end of speech alone does not end this wait; a result, an error or the time limit
        // does.
        co_await engine::WaitUntil(
            [&] { return decided() || GetEngine().Clock().Time() >= listened; });
        if (isRecording_ && service != nullptr) {
            service->StopRecording();
        }
        // Stopping may still bring a result for what was said, so there is a second, separate time
        // limit for it. If the attempt is already decided, this wait is over at once.
        const double answered = GetEngine().Clock().Time() + RESULT_SECONDS;
        co_await engine::WaitUntil(
            [&] { return decided() || GetEngine().Clock().Time() >= answered; });
        if (attempt_ == Attempt::Listening) {
            engine::Log(std::string(kLogPrefix) + "nothing heard in time");
            CloseAttempt(Attempt::Failed);
        }
        // The attempt is decided by now, so a result or an error that stopping sets off no longer
        // changes it.
        StopListening();
        _microphoneAnimator->SetBool("Show", false);
        if (attempt_ == Attempt::Heard) {
            co_await RobotTalk(SoundName::VO_PREFLIGHT_LETS_PLAY);
            Finish(true);
            co_return;
        }
        if (testFailed_) {
            co_await RobotTalk(SoundName::VO_PREFLIGHT_TALK_LOUDER_TRY_AGAIN);
            Finish(false);
            co_return;
        }
        testFailed_ = true;
        co_await RobotTalk(SoundName::VO_PREFLIGHT_TALK_LOUDER);
    }
}

float SpeechRecognizerMenu::MicrophoneLevelMax() const {
    const engine::audio::Microphone* microphone = DeviceMicrophone();
    // Zero power becomes a level of minus infinity, the same as silence.
    if (capture_ == nullptr || microphone == nullptr) {
        return 0;
    }
    return microphone_level::PeakPower(capture_->Samples().samples,
                                       microphone->Position(microphone_), _sampleWindow);
}

float SpeechRecognizerMenu::MicrophoneLevelMaxDecibels() const {
    return microphone_level::ShownLevel(MicrophoneLevelMax());
}

void SpeechRecognizerMenu::DisplayDecibelBars(float level) {
    const int lit = microphone_level::LitBars(level, static_cast<int>(_decibelBars.size()));
    for (std::size_t bar = 0; bar < _decibelBars.size(); ++bar) {
        engine::Colour colour = _decibelBars[bar]->GetColour();
        // Bars are hidden by their alpha alone, which keeps their colours. `lit` is a count and
        // `bar` starts at 0, so with 3 lit the bars 0, 1 and 2 show.
        colour.a = static_cast<int>(bar) < lit ? 1.0f : 0.0f;
        _decibelBars[bar]->SetColour(colour);
    }
}

void SpeechRecognizerMenu::HandleAccessGranted(bool isGranted, AuthorizationStatus status) {
    // Means that an answer came, not that it was yes; AwaitAccess waits for exactly that.
    isReady_ = true;
    if (isGranted || HasMicrophonePermission()) {
        SetStatus("");
    } else {
        refusal_ = status;
        SetStatus(speech_terms::StatusKey(status));
    }
}

void SpeechRecognizerMenu::HandleEndOfSpeech() {
    // The attempt stays open, as the result is still to come; this merely spares AskUserToTalk the
    // call to stop.
    isRecording_ = false;
}

// The text is not compared with the greetings: any final result during an open attempt passes. The
// greetings serve as the recognizer's hint.
void SpeechRecognizerMenu::HandleSpeechResult(const std::string&) {
    if (attempt_ != Attempt::Listening) {
        return;
    }
    // What a child says stays on the device: the log only says that something was heard.
    engine::Log(std::string(kLogPrefix) + "speech heard");
    CloseAttempt(Attempt::Heard);
}

void SpeechRecognizerMenu::HandleError(const std::string& text) {
    if (attempt_ != Attempt::Listening) {
        return;
    }
    engine::Log(std::string(kLogPrefix) + text);
    CloseAttempt(Attempt::Failed);
}

void SpeechRecognizerMenu::CloseAttempt(Attempt outcome) {
    // Leaving Listening ends the waits in AskUserToTalk and shuts out later events, so the first
    // outcome stands.
    attempt_ = outcome;
    isRecording_ = false;
}

void SpeechRecognizerMenu::StopListening() {
    isRecording_ = false;
    if (SpeechRecognitionManager* service = SpeechRecognitionManager::Instance()) {
        service->StopRecording();
    }
}

void SpeechRecognizerMenu::Finish(bool isSuccess) {
    checking_ = false;
    StopListening();
    if (SpeechRecognitionManager* service = SpeechRecognitionManager::Instance()) {
        // The greetings were meant for this check alone; an empty hint lets later recordings
        // expect anything again.
        service->SetHint({});
    }
    _microphoneAnimator->SetBool("Show", false);
    // The base version is called directly to close the menu, and the outcome is passed on after
    // that.
    BaseMenu::HandleBack();
    if (MainManager* root = MainManager::Instance()) {
        root->SetPreflightResult(isSuccess);
    }
}

void SpeechRecognizerMenu::SetStatus(std::string key) {
    if (_statusText == nullptr) {
        return;
    }
    auto* localized = _statusText->GetGameObject().GetComponent<ui::LocalizedText>();
    // Clearing empties both the shown text and the key, so that no old key is left on the
    // localized component. A status without such a component shows nothing rather than its raw
    // key.
    if (key.empty() || localized == nullptr) {
        _statusText->SetPlainText("");
        if (localized != nullptr) {
            localized->SetKey("");
        }
        return;
    }
    localized->SetKey(std::move(key));
}

}  // namespace tovik
