/*
 * Gives voice-over tests a ready engine with headless audio, a sound manager, a save manager and
 * localized texts. The members build the engine, scene and components first; the constructor then
 * writes the catalogue, makes the database current and sets up the profile. No frame has been
 * stepped when a test body begins, so a test moves time on itself with Frames. Tests reach the
 * parts through the protected members.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/HeadlessMicrophone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/services/Localization.h"
#include "src/audio/SoundManager.h"
#include "src/audio/tests/SilentSound.h"
#include "src/audio/tests/SoundKinds.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik::testing {

// A real sound manager on a small catalogue of silent clips, an English text table, and a current
// profile whose subtitle switch each test sets:
//   VO_GENERIC_SUCCESS  1 s voice-over, subtitle SUB_SUCCESS
//   VO_GENERIC_FINISH   2 s voice-over, subtitle SUB_FINISH
//   VO_GENERIC_MISTAKE  1 s voice-over without subtitle
//   SFX_BALLOONS_POP    0.2 s effect that names a subtitle all the same
class VoiceOverTest : public ::testing::Test {
protected:
    // Carries markup, while the other text is plain, so a test can tell how tags come through.
    static constexpr const char* kSuccessText = "Well <b>done</b>!";
    static constexpr const char* kFinishText = "All finished";

    VoiceOverTest() {
        Entry("VO_GENERIC_SUCCESS", "VO", "success.wav", 1.0, "SUB_SUCCESS");
        Entry("VO_GENERIC_FINISH", "VO", "finish.wav", 2.0, "SUB_FINISH");
        // The empty key becomes an empty subtitle list in the record.
        Entry("VO_GENERIC_MISTAKE", "VO", "mistake.wav", 1.0, "");
        Entry("SFX_BALLOONS_POP", "SFX", "pop.wav", 0.2, "SUB_SUCCESS");
        engine::assets::AssetDatabase::SetCurrent(&database_);
        // Must precede LoadData, so that the saves come from the temporary folder.
        engine::assets::SetPersistentDataFolder(data_.Root());
        saves_.LoadData();
        profile_->SetUniqueId("0b7e7dee-87f3-4ab3-a4a4-2e1f9c0d5b11");
        // Subtitles start switched on; a test that wants them off changes profile_, which stays
        // shared with it.
        profile_->SetTextOn(true);
        saves_.UsersData().AddPlayer(profile_);
        saves_.UsersData().SetCurrentPlayer(*profile_);
    }
    // Clears the global pointer before database_, a member, is destroyed.
    ~VoiceOverTest() override { engine::assets::AssetDatabase::SetCurrent(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Step(engine::testing::kFrame);
        }
    }

    // Members are built in this order and several depend on earlier ones: the database on the
    // content folder, audio on the engine, the components on the scene. Moving one up could make
    // it use a member that does not exist yet.
    engine::testing::TempFolder content_;
    engine::testing::TempFolder data_;
    engine::assets::AssetDatabase database_{content_.Root(), testing::SoundKinds()};
    engine::services::Localization localization_{
        {{"English", {{"SUB_SUCCESS", kSuccessText}, {"SUB_FINISH", kFinishText}}}}};
    engine::Engine engine_;
    engine::audio::AudioSystem audio_{
        engine_,
        [](engine::audio::Mixer& mixer) {
            return std::make_unique<engine::audio::HeadlessAudioOutput>(mixer);
        },
        std::make_unique<engine::audio::HeadlessMicrophone>()};
    // This and the next three are references to objects held by the engine, so they are valid only
    // while engine_ lives.
    engine::Scene& scene_ = engine_.Scenes().CreateScene("main");
    engine::GameObject& managers_ = scene_.CreateObject("Managers");
    SaveGameManager& saves_ = managers_.AddComponent<SaveGameManager>();
    SoundManager& sounds_ = managers_.AddComponent<SoundManager>();
    std::shared_ptr<PlayerData> profile_ = std::make_shared<PlayerData>();

private:
    // Private, so a test class built on this fixture cannot call it; it forwards to
    // WriteSilentSound.
    void Entry(const std::string& name, const std::string& type, const std::string& clip,
               double seconds, const std::string& subtitleKey) {
        WriteSilentSound(content_, name, type, clip, seconds, subtitleKey);
    }
};

}  // namespace tovik::testing
