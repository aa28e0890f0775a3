#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/services/SpeechRecognizer.h"

namespace tovik {

// The app's one way to the device's speech recognizer: whether recognition exists and is
// authorized, starting and stopping listening, and the recognizer's results, end of speech and
// errors re-published as its own events, on the main thread. The recognizer's language follows
// the current profile. A newer service replaces an older one.
class SpeechRecognitionManager : public engine::Component,
                                 public engine::SingleInstance<SpeechRecognitionManager> {
public:
    using AuthorizationStatus = engine::services::AuthorizationStatus;

    // The recognizer whose notifications are re-published; the current one unless the scene
    // sets another before the service wakes.
    engine::services::SpeechRecognizer* _listener = nullptr;

    engine::Event<bool, AuthorizationStatus> OnAccessGranted;
    engine::Event<> OnEndOfSpeech;
    engine::Event<const std::string&> OnPartialResult;
    engine::Event<const std::string&> OnFinalResult;
    engine::Event<const std::string&> OnError;

    bool IsAvailable() const { return _isAvailable; }
    bool IsAuthorized() const { return _isAuthorized; }

    // The answer comes later, through OnAccessGranted.
    void RequestAccess();
    // Nothing while the recognizer is recording.
    void StartRecording(bool partialResults);
    // Nothing while the recognizer is idle.
    void StopRecording();
    // A system-language number: Spanish listens for "es-ES", anything else for "en-US".
    void SetLanguage(int language);
    // The phrases expected from now on; empty for anything the app may hear.
    void SetHint(std::vector<std::string> phrases);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ApplyProfileLanguage();

    void HandleAuthorizationStatusFetched(AuthorizationStatus status);
    void HandleAvailabilityChanged(bool isAvailable);
    void HandleError(const std::string& text);
    void HandleFinalResult(const std::string& text);
    void HandlePartialResult(const std::string& text);
    void HandleEndOfSpeech();

    bool _isAvailable = false;
    bool _isAuthorized = false;
    bool _subscribed = false;
};

}  // namespace tovik
