/*
 * Carries a recognizer's reports from whatever thread they arise on to the listener on the main
 * thread. Each Post method for a kind of report wraps its event in a function and queues it under
 * a lock; AdvanceFrame lets the recognizer do its own work, then takes the queue and runs it in
 * order.
 */
#include "engine/services/SpeechRecognizer.h"

#include <utility>

namespace engine::services {

std::string_view AuthorizationStatusName(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::Authorized:
            return "Authorized";
        case AuthorizationStatus::Denied:
            return "Denied";
        case AuthorizationStatus::NotDetermined:
            return "NotDetermined";
        case AuthorizationStatus::Restricted:
            return "Restricted";
    }
    // Reached only by a value outside the enumeration, for instance one cast from an integer.
    return "NotDetermined";
}

SpeechRecognizer::SpeechRecognizer() : CurrentService("speech recognizer") {}

SpeechRecognizer::~SpeechRecognizer() = default;

void SpeechRecognizer::AdvanceFrame(double unscaledSeconds) {
    // Runs before the queue is taken, so what OnFrame posts is delivered in this frame rather than
    // the next.
    OnFrame(unscaledSeconds);
    std::vector<std::function<void()>> arrived;
    {
        const std::scoped_lock lock(pendingLock_);
        // Taking the whole queue keeps the lock short and frees it before any handler runs. A
        // handler may therefore post again without deadlocking on this non-recursive mutex; its
        // notification waits for the next frame.
        arrived.swap(pending_);
    }
    for (const auto& notification : arrived) {
        notification();
    }
}

void SpeechRecognizer::OnFrame(double) {}

void SpeechRecognizer::SetDetectionLanguage(std::string_view languageTag) {
    // Stores one of the two constants, never the argument: language_ is a view and would dangle
    // once the caller's text was gone.
    language_ = languageTag == kSpanishLanguageTag ? kSpanishLanguageTag : kEnglishLanguageTag;
}

void SpeechRecognizer::PostAuthorizationStatus(AuthorizationStatus status) {
    Post([this, status] { listener_.OnAuthorizationStatusFetched.Raise(status); });
}

void SpeechRecognizer::PostAvailabilityChanged(bool isAvailable) {
    Post([this, isAvailable] { listener_.OnAvailabilityChanged.Raise(isAvailable); });
}

void SpeechRecognizer::PostErrorOnStartRecording(std::string text) {
    // The function owns its text, since the caller's string may be gone by the time the main
    // thread runs it.
    Post([this, text = std::move(text)] { listener_.OnErrorOnStartRecording.Raise(text); });
}

void SpeechRecognizer::PostErrorDuringRecording(std::string text) {
    Post([this, text = std::move(text)] { listener_.OnErrorDuringRecording.Raise(text); });
}

void SpeechRecognizer::PostFinalResult(std::string text) {
    Post([this, text = std::move(text)] { listener_.OnFinalResult.Raise(text); });
}

void SpeechRecognizer::PostPartialResult(std::string text) {
    Post([this, text = std::move(text)] { listener_.OnPartialResult.Raise(text); });
}

void SpeechRecognizer::PostEndOfSpeech() {
    Post([this] { listener_.OnEndOfSpeech.Raise(); });
}

void SpeechRecognizer::Post(std::function<void()> notification) {
    const std::scoped_lock lock(pendingLock_);
    pending_.push_back(std::move(notification));
}

}  // namespace engine::services
