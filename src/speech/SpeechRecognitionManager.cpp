/*
 * Links one speech recognizer with the rest of the app. Awake chooses the recognizer and
 * subscribes to it, and Start gives it the profile's language. From then on commands go down to
 * the recognizer, while its notifications come back through the Handle methods, which store a
 * flag, raise an event of this service, or both. Without a recognizer the commands do nothing, so
 * callers need not check first. OnDestroy undoes the subscription.
 */
#include "src/speech/SpeechRecognitionManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/enums/Gender.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"

namespace tovik {

using engine::services::SpeechRecognizer;

void SpeechRecognitionManager::Awake() {
    engine::InstanceRegistry& registry = GetEngine().Instances();
    // The older service's whole game object is destroyed, with whatever else sits on it. The
    // comparison with `this` keeps a service that is already registered from destroying itself.
    if (auto* older = registry.Find<SpeechRecognitionManager>();
        older != nullptr && older != this) {
        engine::Destroy(older->GetGameObject());
    }
    registry.Register(this);
    if (_listener == nullptr) {
        _listener = SpeechRecognizer::Current();
    }
    // Without recognition on the device nothing is subscribed, so no later notification can turn
    // _isAvailable true.
    _isAvailable = _listener != nullptr && _listener->ExistsOnDevice();
    if (_isAvailable) {
        Subscribe();
    }
}

void SpeechRecognitionManager::Start() {
    // The language is applied once now and again after every change of settings, because the
    // profile's language may be among them.
    ApplyProfileLanguage();
    if (MainManager* main = MainManager::Instance()) {
        main->OnSettingsApplied.Subscribe(*this, [this] { ApplyProfileLanguage(); });
    }
}

void SpeechRecognitionManager::OnDestroy() {
    Unsubscribe();
}

void SpeechRecognitionManager::RequestAccess() {
    if (_listener != nullptr) {
        _listener->RequestAuthorization();
    }
}

void SpeechRecognitionManager::StartRecording(bool partialResults) {
    // The recognizer's own state is asked, not a flag kept here, so the guard also holds after a
    // recording that ended by itself.
    if (_listener != nullptr && !_listener->IsRecording()) {
        _listener->StartRecording(partialResults);
    }
}

void SpeechRecognitionManager::StopRecording() {
    if (_listener != nullptr && _listener->IsRecording()) {
        _listener->StopIfRecording();
    }
}

void SpeechRecognitionManager::SetLanguage(int language) {
    if (_listener != nullptr) {
        _listener->SetDetectionLanguage(language == static_cast<int>(SystemLanguage::Spanish)
                                            ? engine::services::kSpanishLanguageTag
                                            : engine::services::kEnglishLanguageTag);
    }
}

void SpeechRecognitionManager::SetHint(std::vector<std::string> phrases) {
    if (_listener != nullptr) {
        _listener->SetHint(std::move(phrases));
    }
}

void SpeechRecognitionManager::ApplyProfileLanguage() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    // Without a save manager or a current player the recognizer keeps the language it has.
    if (const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr) {
        SetLanguage(player->Language());
    }
}

void SpeechRecognitionManager::Subscribe() {
    auto& listener = _listener->Listener();
    listener.OnAuthorizationStatusFetched.Subscribe(
        this, &SpeechRecognitionManager::HandleAuthorizationStatusFetched);
    listener.OnAvailabilityChanged.Subscribe(this,
                                             &SpeechRecognitionManager::HandleAvailabilityChanged);
    // Both kinds of error go to one handler, so listeners of OnError cannot tell a failed start
    // from a failure while recording.
    listener.OnErrorOnStartRecording.Subscribe(this, &SpeechRecognitionManager::HandleError);
    listener.OnErrorDuringRecording.Subscribe(this, &SpeechRecognitionManager::HandleError);
    listener.OnFinalResult.Subscribe(this, &SpeechRecognitionManager::HandleFinalResult);
    listener.OnPartialResult.Subscribe(this, &SpeechRecognitionManager::HandlePartialResult);
    listener.OnEndOfSpeech.Subscribe(this, &SpeechRecognitionManager::HandleEndOfSpeech);
    _subscribed = true;
}

void SpeechRecognitionManager::Unsubscribe() {
    // A recognizer ended before the service takes its notifications with it.
    if (!_subscribed || SpeechRecognizer::Current() != _listener) {
        return;
    }
    // This list mirrors Subscribe line for line. A notification added there needs its counterpart
    // here, or the recognizer would go on calling a destroyed service.
    auto& listener = _listener->Listener();
    listener.OnAuthorizationStatusFetched.Unsubscribe(
        this, &SpeechRecognitionManager::HandleAuthorizationStatusFetched);
    listener.OnAvailabilityChanged.Unsubscribe(
        this, &SpeechRecognitionManager::HandleAvailabilityChanged);
    listener.OnErrorOnStartRecording.Unsubscribe(this, &SpeechRecognitionManager::HandleError);
    listener.OnErrorDuringRecording.Unsubscribe(this, &SpeechRecognitionManager::HandleError);
    listener.OnFinalResult.Unsubscribe(this, &SpeechRecognitionManager::HandleFinalResult);
    listener.OnPartialResult.Unsubscribe(this, &SpeechRecognitionManager::HandlePartialResult);
    listener.OnEndOfSpeech.Unsubscribe(this, &SpeechRecognitionManager::HandleEndOfSpeech);
    _subscribed = false;
}

void SpeechRecognitionManager::HandleAuthorizationStatusFetched(AuthorizationStatus status) {
    // Every status but Authorized counts as no. The flag is set before the event is raised, so a
    // listener that asks IsAuthorized already gets the new answer.
    _isAuthorized = status == AuthorizationStatus::Authorized;
    OnAccessGranted.Raise(_isAuthorized, status);
}

void SpeechRecognitionManager::HandleAvailabilityChanged(bool isAvailable) {
    // Stored without raising an event: whoever needs it has to ask IsAvailable again, as
    // SpeechRecognizerMenu does at the start of its check.
    _isAvailable = isAvailable;
}

void SpeechRecognitionManager::HandleError(const std::string& text) {
    OnError.Raise(text);
}

void SpeechRecognitionManager::HandleFinalResult(const std::string& text) {
    OnFinalResult.Raise(text);
}

void SpeechRecognitionManager::HandlePartialResult(const std::string& text) {
    OnPartialResult.Raise(text);
}

void SpeechRecognitionManager::HandleEndOfSpeech() {
    OnEndOfSpeech.Raise();
}

}  // namespace tovik
