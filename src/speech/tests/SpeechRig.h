#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ControllerLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/HeadlessMicrophone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Localization.h"
#include "engine/services/Permissions.h"
#include "engine/services/ScriptedSpeechRecognizer.h"
#include "src/audio/SoundManager.h"
#include "src/audio/tests/SilentSound.h"
#include "src/audio/tests/SoundKinds.h"
#include "src/enums/EnumText.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"
#include "src/speech/SpeechRecognitionManager.h"

namespace tovik::testing {

// What the speaking steps stand on, without a screen: the app's root, a current profile, a
// sound manager on silent prompts of kPromptSeconds each, input, the headless microphone, a
// scripted recognizer and permission service that the frame loop advances, and the speech service.
// The journal gets each sound played (by name) and each microphone check result.
class SpeechRig : public ::testing::Test {
protected:
    static constexpr float kPromptSeconds = 0.5f;

    SpeechRig() {
        for (const char* prompt :
             {"VO_PREFLIGHT_QUIET_PLACE", "VO_PREFLIGHT_BE_QUIET", "VO_PREFLIGHT_KEEP_TESTING",
              "VO_PREFLIGHT_LETS_PLAY", "VO_PREFLIGHT_TALK_LOUDER",
              "VO_PREFLIGHT_TALK_LOUDER_TRY_AGAIN", "VO_PREFLIGHT_TOO_NOISY",
              "VO_PREFLIGHT_TOO_NOISY_TRY_AGAIN", "VO_PREFLIGHT_SAY_HELLO", "VO_GENERIC_YOU_SAID",
              "VO_VOCABULARY_CAT"}) {
            WriteSilentSound(content_, prompt, "VO", std::string(prompt) + ".wav", kPromptSeconds);
        }
        engine::assets::AssetDatabase::SetCurrent(&database_);
        engine::assets::SetPersistentDataFolder(data_.Root());
        engine_.OnFrameEnd.Subscribe([this](float seconds) {
            recognizer_.AdvanceFrame(seconds);
            permissions_.AdvanceFrame();
        });
        saves_.LoadData();
        profile_->SetUniqueId("3c9b1f0e-5a2d-4c7e-8f61-2d4b7a9e0c15");
        saves_.UsersData().AddPlayer(profile_);
        saves_.UsersData().SetCurrentPlayer(*profile_);
        sounds_.OnSoundPlayed.Subscribe([this](const SoundData& entry, float, float, int, bool) {
            Note(std::string(EnumName(entry.Name())));
        });
        main_.OnPreflightResult.Subscribe(
            [this](bool success) { Note(success ? "result true" : "result false"); });
    }
    ~SpeechRig() override {
        engine::assets::AssetDatabase::SetCurrent(nullptr);
        engine::assets::SetPersistentDataFolder({});
    }

    // Writes to the journal; a test may add when.
    virtual void Note(std::string what) { journal_.Add(std::move(what)); }

    // The service, on an object of its own as a scene builder makes it; after the recognizer
    // has been told whether recognition exists.
    SpeechRecognitionManager& StartService() {
        service_ =
            &scene_.CreateObject("SpeechRecognition").AddComponent<SpeechRecognitionManager>();
        Frames(1);
        return *service_;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Step(engine::testing::kFrame);
        }
    }
    void Seconds(float seconds) {
        Frames(static_cast<int>(std::lround(seconds / engine::testing::kFrame)));
    }
    // Frames until `condition` holds, for at most `seconds`; whether it came to hold.
    bool Until(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame * engine::testing::kFrame < seconds; ++frame) {
            if (condition()) {
                return true;
            }
            Frames(1);
        }
        return condition();
    }

    static std::shared_ptr<const engine::anim::ControllerDefinition> Controller(
        const std::string& name) {
        const engine::anim::LoadResult loaded = engine::anim::LoadControllerFile(
            std::filesystem::path(TOVIK_CONTENT_DIR) / "anim" / (name + ".json"));
        EXPECT_TRUE(loaded.definition) << loaded.error;
        return loaded.definition;
    }

    // A steady hum of `amplitude` for `seconds`, at the rate the speech steps record at.
    static engine::audio::SampleBuffer Hum(float amplitude, float seconds) {
        engine::audio::SampleBuffer sound{1, 44100, {}};
        sound.samples.resize(static_cast<std::size_t>(seconds * 44100));
        for (std::size_t i = 0; i < sound.samples.size(); ++i) {
            sound.samples[i] = amplitude * std::sin(static_cast<float>(i) * 0.0627f);
        }
        return sound;
    }

    engine::audio::HeadlessMicrophone& Microphone() {
        return static_cast<engine::audio::HeadlessMicrophone&>(audio_.GetMicrophone());
    }
    std::string Device() { return Microphone().Devices().front(); }

    engine::testing::Journal journal_;
    engine::testing::TempFolder content_;
    engine::testing::TempFolder data_;
    engine::assets::AssetDatabase database_{content_.Root(), SoundKinds()};
    engine::services::Localization localization_{
        {{"English",
          {{"SPEECH_GREETING", "hello"},
           {"SPEECH_RECOGNITION_NOT_AVAILABLE", "Speech Recognition not available"},
           {"SPEECH_RECOGNITION_STATUS_Denied",
            "Cannot use Speech Recognition, status is Denied"}}}}};
    engine::services::ScriptedPermissions permissions_;
    engine::services::ScriptedSpeechRecognizer recognizer_;
    engine::Engine engine_;
    engine::input::InputSystem input_{engine_};
    engine::audio::AudioSystem audio_{
        engine_,
        [](engine::audio::Mixer& mixer) {
            return std::make_unique<engine::audio::HeadlessAudioOutput>(mixer);
        },
        std::make_unique<engine::audio::HeadlessMicrophone>()};
    engine::Scene& scene_ = engine_.Scenes().CreateScene("game");
    engine::GameObject& managers_ = scene_.CreateObject("Managers");
    MainManager& main_ = managers_.AddComponent<MainManager>();
    SaveGameManager& saves_ = managers_.AddComponent<SaveGameManager>();
    SoundManager& sounds_ = managers_.AddComponent<SoundManager>();
    std::shared_ptr<PlayerData> profile_ = std::make_shared<PlayerData>();
    SpeechRecognitionManager* service_ = nullptr;
};

}  // namespace tovik::testing
