#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/CurrentService.h"

namespace engine::services {

// Whether the user lets the app use speech recognition.
enum class AuthorizationStatus {
    Authorized = 0,
    Denied = 1,
    NotDetermined = 2,
    Restricted = 3,
};

// "Authorized", "Denied", "NotDetermined" or "Restricted".
std::string_view AuthorizationStatusName(AuthorizationStatus status);

// The detection languages a recognizer is given.
inline constexpr std::string_view kEnglishLanguageTag = "en-US";
inline constexpr std::string_view kSpanishLanguageTag = "es-ES";

// What a recognizer tells its listeners. Every notification is raised on the main thread.
struct SpeechRecognizerListener {
    Event<AuthorizationStatus> OnAuthorizationStatusFetched;
    Event<bool> OnAvailabilityChanged;
    Event<const std::string&> OnErrorOnStartRecording;
    Event<const std::string&> OnErrorDuringRecording;
    Event<const std::string&> OnFinalResult;
    Event<const std::string&> OnPartialResult;
    Event<> OnEndOfSpeech;
};

// The device's speech recognizer: a plug-in the app's composition root chooses (the real one on
// the device's microphone, or a scripted one in tests). A recognizer may work on threads of its
// own; whatever it reports waits until AdvanceFrame, which the frame loop calls once per frame
// on the main thread, and reaches the listener there, in the order it was posted. One exists at
// a time, reachable through Current().
class SpeechRecognizer : public CurrentService<SpeechRecognizer> {
public:
    virtual ~SpeechRecognizer();

    // Whether recognition exists on this device at all.
    virtual bool ExistsOnDevice() const = 0;
    // The answer comes later, as OnAuthorizationStatusFetched.
    virtual void RequestAuthorization() = 0;
    virtual bool IsRecording() const = 0;
    virtual void StartRecording(bool partialResults) = 0;
    // Nothing when not recording. What was heard so far may still end as a result or an error.
    virtual void StopIfRecording() = 0;
    // "en-US" or "es-ES"; any other tag is taken as "en-US". It holds from the next recording.
    void SetDetectionLanguage(std::string_view languageTag);
    std::string_view DetectionLanguage() const { return language_; }
    // The phrases expected from the next recording on; empty when anything the app knows may
    // be said. A recognizer may use it to listen better, or ignore it.
    void SetHint(std::vector<std::string> phrases) { hint_ = std::move(phrases); }
    const std::vector<std::string>& Hint() const { return hint_; }

    SpeechRecognizerListener& Listener() { return listener_; }

    // Main thread, once per frame, `unscaledSeconds` of real time after the previous frame.
    void AdvanceFrame(double unscaledSeconds);

protected:
    SpeechRecognizer();

    // The recognizer's own work of a frame, before the notifications are delivered.
    virtual void OnFrame(double unscaledSeconds);

    // From any thread; delivered at the next AdvanceFrame.
    void PostAuthorizationStatus(AuthorizationStatus status);
    void PostAvailabilityChanged(bool isAvailable);
    void PostErrorOnStartRecording(std::string text);
    void PostErrorDuringRecording(std::string text);
    void PostFinalResult(std::string text);
    void PostPartialResult(std::string text);
    void PostEndOfSpeech();

private:
    void Post(std::function<void()> notification);

    SpeechRecognizerListener listener_;
    std::string_view language_ = kEnglishLanguageTag;
    std::vector<std::string> hint_;
    std::mutex pendingLock_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine::services
