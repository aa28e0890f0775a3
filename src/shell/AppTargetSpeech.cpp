// What a script says into the app's microphone, and how it scripts the recognizer and the
// microphone permission.
#include <cmath>
#include <random>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/audio/HeadlessMicrophone.h"
#include "engine/services/Permissions.h"
#include "engine/services/ScriptedSpeechRecognizer.h"
#include "src/audio/SoundManager.h"
#include "src/enums/EnumText.h"
#include "src/enums/Gender.h"
#include "src/enums/SoundName.h"
#include "src/profiles/SaveGameManager.h"
#include "src/shell/App.h"
#include "src/shell/AppTarget.h"
#include "src/shell/HeadlessApp.h"

namespace tovik {
namespace {

using automation::RecognizerReport;
using automation::RecognizerScript;
using automation::Utterance;
using engine::services::ScriptedHearing;

// The rate speech recognizers take; noise needs no more.
constexpr int kNoiseRate = 16000;
// The same noise each run, so that a script repeats.
constexpr unsigned kNoiseSeed = 21;

// Rounds to the nearest whole frame, since the scripted services count their delays in frames. At
// 60 frames a second, 0.5 s gives 30 frames and 0.01 s gives 1, while 0.005 s rounds down to 0.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / HeadlessApp::kFrameTime));
}

// The generator is seeded anew on each call, so equal arguments give equal samples; a generator
// kept between calls would make the result depend on what was said before. Half a second comes to
// 8000 samples. `level` is the largest swing to either side of zero and must not be negative,
// because the distribution needs its lower bound no higher than its upper one.
engine::audio::SampleBuffer Noise(double seconds, double level) {
    std::mt19937 draws(kNoiseSeed);
    std::uniform_real_distribution<float> sample(static_cast<float>(-level),
                                                 static_cast<float>(level));
    engine::audio::SampleBuffer noise{1, kNoiseRate, {}};
    noise.samples.resize(static_cast<std::size_t>(std::lround(seconds * kNoiseRate)));
    for (float& value : noise.samples) {
        value = sample(draws);
    }
    return noise;
}

// An empty name stands for the current player's language, or English when there is no save manager
// or no player yet. Nullopt comes back just for a non-empty name that SystemLanguage does not
// have.
std::optional<int> LanguageNumber(const std::string& language) {
    if (language.empty()) {
        const SaveGameManager* saves = SaveGameManager::Instance();
        const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
        return player != nullptr ? player->Language() : static_cast<int>(SystemLanguage::English);
    }
    const auto value = EnumFromName<SystemLanguage>(language);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// Nullopt for any other name: the request is never answered.
std::optional<engine::services::AuthorizationStatus> StatusNamed(const std::string& name) {
    using engine::services::AuthorizationStatus;
    for (const auto status :
         {AuthorizationStatus::Authorized, AuthorizationStatus::Denied,
          AuthorizationStatus::NotDetermined, AuthorizationStatus::Restricted}) {
        // The whole name has to match, letter case included.
        if (engine::services::AuthorizationStatusName(status) == name) {
            return status;
        }
    }
    return std::nullopt;
}

}  // namespace

// Turns the listener's events into one list of reports, kept in the order they arrive. Failures at
// the start and during a recording both become Kind::Error, so a script tells them apart by their
// text or time. The subscriptions belong to the listener of the app that `app_` points to at the
// time of the call, so `app_` must be set first, and another app's recognizer needs a call of its
// own.
void AppTarget::FollowRecognizer() {
    auto& listener = app_->GetApp().Speech().Listener();
    using Kind = RecognizerReport::Kind;
    listener.OnFinalResult.Subscribe(
        *this, [this](const std::string& text) { Reported(Kind::Result, text); });
    listener.OnPartialResult.Subscribe(
        *this, [this](const std::string& text) { Reported(Kind::Partial, text); });
    listener.OnErrorOnStartRecording.Subscribe(
        *this, [this](const std::string& text) { Reported(Kind::Error, text); });
    listener.OnErrorDuringRecording.Subscribe(
        *this, [this](const std::string& text) { Reported(Kind::Error, text); });
    listener.OnEndOfSpeech.Subscribe(*this, [this] { Reported(Kind::EndOfSpeech, ""); });
    listener.OnAuthorizationStatusFetched.Subscribe(
        *this, [this](engine::services::AuthorizationStatus status) {
            Reported(Kind::Authorization,
                     std::string(engine::services::AuthorizationStatusName(status)));
        });
}

// The time is taken when the event arrives, from the same unscaled clock that the target gives to
// scripts, so the two can be compared directly.
void AppTarget::Reported(RecognizerReport::Kind kind, std::string text) {
    recognizerReports_.push_back({kind, std::move(text), UnscaledTime()});
}

// Returns an empty string once the sound has been handed over, otherwise the reason it was not.
// The checks for an app, a headless microphone and a running recording come before the sound is
// made, so a request nobody would hear costs no speaking or decoding.
std::string AppTarget::Say(const Utterance& utterance) {
    if (app_ == nullptr) {
        return "no app is running";
    }
    auto* microphone =
        dynamic_cast<engine::audio::HeadlessMicrophone*>(&app_->GetApp().Audio().GetMicrophone());
    if (microphone == nullptr) {
        return "this run records from a real microphone: only a headless run can be told what "
               "it hears";
    }
    // The empty device name is added to the listed ones because a recording may have been started
    // under it. The filter then keeps the names that are recording: with "A" and "B" listed and
    // just "B" recording, only "B" is left.
    std::vector<std::string> devices = microphone->Devices();
    devices.emplace_back();
    std::erase_if(devices,
                  [&](const std::string& device) { return !microphone->IsRecording(device); });
    if (devices.empty()) {
        return "nothing records from the microphone now, so nobody would hear it";
    }
    std::string why;
    const auto sound = SoundOf(utterance, why);
    if (!sound) {
        return why;
    }
    for (const std::string& device : devices) {
        microphone->Say(device, *sound);
    }
    return "";
}

// What `what` means depends on the source: a sound's name for Clip, the words for Text, a path for
// File. Noise ignores it and takes `seconds` and `level` instead, and the language matters to Clip
// and Text alone.
std::optional<engine::audio::SampleBuffer> AppTarget::SoundOf(const Utterance& utterance,
                                                              std::string& why) const {
    switch (utterance.source) {
        case Utterance::Source::Clip:
            return ClipSound(utterance.what, utterance.language, why);
        case Utterance::Source::Text: {
            if (!textVoice_) {
                why = "this run has no voice to speak texts with";
                return std::nullopt;
            }
            // The voice wants a language by name, so the request is turned into a number and back.
            // That way an empty language reaches the voice as the child's own, for instance
            // "English" when nobody is playing.
            const auto language = LanguageNumber(utterance.language);
            return textVoice_(utterance.what,
                              std::string(EnumName(static_cast<SystemLanguage>(*language))), why);
        }
        case Utterance::Source::File: {
            auto decoded = engine::audio::DecodeAudioFile(utterance.what);
            // Failed decoding leaves `samples` empty, and that empty optional is returned below as
            // the failure itself; here it just gets its reason, with the path in front.
            if (!decoded.samples) {
                why = utterance.what + ": " + decoded.error;
            }
            return std::move(decoded.samples);
        }
        case Utterance::Source::Noise:
            return Noise(utterance.seconds, utterance.level);
    }
    return std::nullopt;
}

// Goes from the name to the SoundName, then to its catalogue entry, the clips for the language and
// at last a file to decode. The catalogue is the current scene's, so the same name may be found in
// one scene and missing in another. The first clip is taken even when there are several, which
// keeps a script repeatable.
std::optional<engine::audio::SampleBuffer> AppTarget::ClipSound(const std::string& name,
                                                                const std::string& language,
                                                                std::string& why) const {
    const auto soundName = EnumFromName<SoundName>(name);
    const SoundManager* sounds = SoundManager::Instance();
    if (!soundName || sounds == nullptr) {
        why = !soundName ? "no sound is called " + name : "this scene has no sound catalogue";
        return std::nullopt;
    }
    const auto& entries = sounds->SoundsList();
    const auto entry = std::ranges::find_if(
        entries, [&](const auto& candidate) { return candidate->Name() == *soundName; });
    // A sound without an entry gets an empty list, so it ends in the same message as an entry
    // without clips for this language. The conditional makes a temporary list, and binding it to
    // the reference keeps it alive to the end of the method.
    const auto& clips = entry != entries.end() ? (*entry)->GetClips(*LanguageNumber(language))
                                               : std::vector<ClipPath>{};
    if (clips.empty()) {
        why = "the sound catalogue has no clip of " + name;
        return std::nullopt;
    }
    // The clip's own path is the fallback when no asset database is current or the database cannot
    // resolve it.
    std::filesystem::path file = clips.front();
    if (const auto* database = engine::assets::AssetDatabase::Current()) {
        file = database->ResolveFile(clips.front()).value_or(file);
    }
    auto decoded = engine::audio::DecodeAudioFile(file);
    if (!decoded.samples) {
        why = file.string() + ": " + decoded.error;
    }
    return std::move(decoded.samples);
}

// Returns an empty string when the script was passed on, or the reason when the app is missing or
// its recognizer is not the scripted one. `after` becomes frames once for all the kinds that wait.
std::string AppTarget::ScriptRecognizer(const RecognizerScript& script) {
    auto* recognizer =
        app_ != nullptr
            ? dynamic_cast<engine::services::ScriptedSpeechRecognizer*>(&app_->GetApp().Speech())
            : nullptr;
    if (recognizer == nullptr) {
        return "this run listens with the real recognizer, which hears only what is said";
    }
    using Kind = ScriptedHearing::Kind;
    const int frames = FramesIn(script.after);
    switch (script.kind) {
        case RecognizerScript::Kind::Result:
            // The end of speech is listed ahead of the final result, and both carry the same
            // delay.
            recognizer->ScriptRecording(
                {{Kind::EndOfSpeech, "", frames}, {Kind::FinalResult, script.text, frames}});
            break;
        case RecognizerScript::Kind::Error:
            recognizer->ScriptRecording(
                {{script.onStart ? Kind::ErrorOnStartRecording : Kind::ErrorDuringRecording,
                  script.text, frames}});
            break;
        case RecognizerScript::Kind::Nothing:
            // An empty list scripts a recording that brings neither a result nor an error, so
            // `text` and `after` play no part.
            recognizer->ScriptRecording({});
            break;
        case RecognizerScript::Kind::Authorization: {
            recognizer->ScriptAuthorization(StatusNamed(script.text), frames);
            break;
        }
        case RecognizerScript::Kind::Availability:
            // The new state is set before it is reported, so code that asks again while handling
            // the report gets the matching answer. This happens at once; `after` is not used.
            recognizer->SetExistsOnDevice(script.available);
            recognizer->ReportAvailability(script.available);
            break;
    }
    return "";
}

// Covers the permission to record audio and no other. The answer `granted` is scripted to come
// after the delay in frames, so 2 s means 120 frames.
std::string AppTarget::ScriptPermission(const automation::PermissionScript& script) {
    auto* permissions =
        app_ != nullptr
            ? dynamic_cast<engine::services::ScriptedPermissions*>(&app_->GetApp().Permissions())
            : nullptr;
    if (permissions == nullptr) {
        return "this run asks the device for its permissions";
    }
    permissions->Script(engine::services::kRecordAudioPermission, script.granted,
                        FramesIn(script.after));
    return "";
}

// Takes a snapshot through the general service interfaces, without the casts used above, so it
// works with real and scripted services alike. The language is copied into a string of its own and
// does not change with the recognizer later.
std::optional<automation::SpeechState> AppTarget::Speech(std::string& why) const {
    if (app_ == nullptr) {
        why = "no app is running";
        return std::nullopt;
    }
    App& app = app_->GetApp();
    const auto& permissions = app.Permissions();
    return automation::SpeechState{
        app.Speech().IsRecording(), std::string(app.Speech().DetectionLanguage()),
        permissions.HasUserAuthorizedPermission(engine::services::kRecordAudioPermission),
        permissions.Requests(engine::services::kRecordAudioPermission)};
}

}  // namespace tovik
