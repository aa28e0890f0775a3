#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/services/SpeechRecognizer.h"
#include "src/core/Wiring.h"
#include "src/enums/SoundName.h"
#include "src/menustack/BaseMenu.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace tovik {

// The microphone check before a speaking game: a talking robot asks for a quiet place, measures
// the room's noise for five seconds on a decibel meter, then asks the child to say hello and
// listens. The menu then closes itself and reports through MainManager::SetPreflightResult,
// exactly once each time it is shown: true when speech was heard, false when the microphone or
// the recognizer cannot be used or two attempts heard nothing. Back and pause wait until then.
class SpeechRecognizerMenu : public BaseMenu, public Wired {
public:
    static constexpr float AUDIO_DELAY = 0.5f;
    static constexpr float MEASURE_SECONDS = 5;
    static constexpr int SAMPLE_RATE = 44100;
    // How long the child is listened to before listening is stopped, and how long the
    // recognizer then has to deliver what it heard before the attempt counts as failed.
    static constexpr float LISTEN_SECONDS = 3;
    static constexpr float RESULT_SECONDS = 5;
    // How long the recognizer has to answer the request for access before the check goes on
    // to the microphone permission without it.
    static constexpr float ACCESS_SECONDS = 5;
    // How long a reason the check cannot run stays on the screen before the menu closes.
    static constexpr float NOTICE_SECONDS = 3;

    struct Parts {
        engine::anim::Animator* robotAnimator;
        engine::anim::Animator* decibelMeterAnimator;
        engine::anim::Animator* microphoneAnimator;
        std::vector<engine::ui::Image*> decibelBars;
        engine::ui::Text* statusText;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::anim::Animator* _robotAnimator = nullptr;
    engine::anim::Animator* _decibelMeterAnimator = nullptr;
    engine::anim::Animator* _microphoneAnimator = nullptr;
    // From the lowest bar to the highest.
    std::vector<engine::ui::Image*> _decibelBars;
    engine::ui::Text* _statusText = nullptr;
    // The fraction of the level scale above which the room is too loud.
    float _silentThreshold = 0.6f;
    // The most recent samples each measurement looks at.
    std::size_t _sampleWindow = 128;

    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    // Ignored while the check runs: it always ends by closing the menu itself.
    void HandleBack() override;

    // The room's level now, on the 0 to 130 scale (minus infinity for silence).
    float MicrophoneLevelMaxDecibels() const;
    void DisplayDecibelBars(float level);
    bool IsChecking() const { return checking_; }

protected:
    void Awake() override;

private:
    enum class Attempt { Closed, Listening, Heard, Failed };

    engine::Routine RunCheck();
    engine::Routine AwaitAccess();
    engine::Routine RobotTalk(SoundName soundName);
    engine::Routine CheckMicrophoneReady();
    engine::Routine CheckSoundLevel();
    engine::Routine AskUserToTalk();
    engine::Routine Notice(std::string statusKey);

    // While shown: the service's notifications and the answer to the microphone permission.
    void SubscribeToService();
    void UnsubscribeFromService();
    float MicrophoneLevelMax() const;
    void HandleAccessGranted(bool isGranted, engine::services::AuthorizationStatus status);
    void HandleEndOfSpeech();
    void HandleSpeechResult(const std::string& text);
    void HandleError(const std::string& text);
    void CloseAttempt(Attempt outcome);
    void StopListening();
    void Finish(bool isSuccess);
    void SetStatus(std::string key);

    engine::RoutineHandle check_;
    bool checking_ = false;
    bool isReady_ = false;
    // The status shown when the microphone cannot be used: the recognizer's own, when it said
    // anything but "authorized".
    engine::services::AuthorizationStatus refusal_ = engine::services::AuthorizationStatus::Denied;
    bool isRecording_ = false;
    bool testFailed_ = false;
    Attempt attempt_ = Attempt::Closed;
    std::string microphone_;
    std::shared_ptr<engine::audio::AudioClip> capture_;
    float soundTimer_ = 0;
    bool subscribed_ = false;
    engine::SubscriptionId permissionAnswer_ = 0;
    bool permissionAnswered_ = false;
};

}  // namespace tovik
